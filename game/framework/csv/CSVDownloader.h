#pragma once
// Fetches one tab of a shared spreadsheet as CSV text through the platform's HTTP GET.

#include "engine/async/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Zanto {

class CSVDownloader {
public:
    CSVDownloader() = delete;

    using Completed = std::function<void(const std::optional<std::string>& data)>;

    // A frame-stepped routine for the caller to start: waits a frame, requests the export of tab
    // `internalSheetID` of sheet `sheetID`, waits for the answer and calls `onCompleted` with the body, or
    // with none after an error (logged as "...Download Error: " + the reason).
    static engine::Routine DownloadData(std::string sheetID, int internalSheetID, Completed onCompleted);

    // "https://" + host + "/spreadsheets/d/" + id + "/export?format=csv&gid=" + tab, both ids
    // percent-encoded so an id from a designer field cannot change the request's path or query.
    static std::string ExportUrl(std::string_view sheetID, int internalSheetID);
    // Every byte but the unreserved A-Z a-z 0-9 - . _ ~ as %XX.
    static std::string PercentEncode(std::string_view text);

    // The export service's host name; empty (the default) means downloads are not configured.
    static void SetExportHost(std::string host);
    static const std::string& ExportHost();
};

} // namespace Zanto
