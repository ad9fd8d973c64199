/*
 * Builds the export address from a configured host and two ids, then polls the request once a
 * frame until it is done. The host is shared by all downloads and must be set before a routine
 * gets past its first frame. Every path that runs to the end calls onCompleted once, if it is set,
 * with the body or with none.
 */
#include "game/framework/csv/CSVDownloader.h"

#include "engine/log/Log.h"
#include "engine/net/Http.h"

#include <string>

namespace Zanto {
namespace {

// The string is created on first use, so the host can be set even while other globals are still
// being initialized.
std::string& Host() {
    static std::string host;
    return host;
}

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void Failed(const std::string& reason, const CSVDownloader::Completed& onCompleted) {
    engine::Log::Error("...Download Error: " + reason);
    if (onCompleted) onCompleted(std::nullopt);
}

} // namespace

std::string CSVDownloader::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // A plain char may be signed, and a byte above 0x7F would then give a negative table
        // index. As unsigned, 0xE9 splits into 14 and 9 and becomes %E9.
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string CSVDownloader::ExportUrl(std::string_view sheetID, int internalSheetID) {
    return "https://" + Host() + "/spreadsheets/d/" + PercentEncode(sheetID) +
           "/export?format=csv&gid=" + PercentEncode(std::to_string(internalSheetID));
}

void CSVDownloader::SetExportHost(std::string host) {
    Host() = std::move(host);
}
const std::string& CSVDownloader::ExportHost() {
    return Host();
}

// The id and the callback are taken by value because the routine outlives the call that creates
// it; references could dangle after the first suspension.
engine::Routine CSVDownloader::DownloadData(std::string sheetID, int internalSheetID, Completed onCompleted) {
    co_await engine::WaitForNextFrame{};

    if (sheetID.empty()) {
        Failed("the sheet id is empty", onCompleted);
        co_return;
    }
    if (Host().empty()) {
        Failed("no spreadsheet export host is configured", onCompleted);
        co_return;
    }
    engine::HttpRequestPtr request = engine::Http::Get(ExportUrl(sheetID, internalSheetID));
    engine::Log::Info("Starting Download...");
    while (!request->IsDone())
        co_await engine::WaitForNextFrame{};

    std::optional<std::string> data;
    if (request->Result() == engine::HttpResult::Success) {
        data = request->Text();
    } else {
        std::string reason = request->Error();
        // Without an error text the reason is put together from the result and the status, ending
        // for example in "(HTTP 404)".
        if (reason.empty())
            reason = std::string(engine::ToString(request->Result())) + " (HTTP " +
                     std::to_string(request->ResponseCode()) + ")";
        engine::Log::Error("...Download Error: " + reason);
    }
    // The body is already in data, so the request is let go before the callback, which may run
    // long or start another download.
    request.reset();
    if (onCompleted) onCompleted(data);
}

} // namespace Zanto
