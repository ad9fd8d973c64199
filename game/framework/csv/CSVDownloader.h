#pragma once
// Fetches one tab of a shared spreadsheet as CSV text. The fetch goes through CSVHttpClient, a small seam
// the platform's HTTP GET plugs into (and tests replace); until one is set every download reports an
// error and hands back none.

#include "engine/async/Routine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Zanto {

// One GET in flight; polled once a frame on the main thread.
class CSVHttpRequest {
public:
    virtual ~CSVHttpRequest() = default;
    virtual bool IsDone() const = 0;
    // Connection, protocol and data-processing errors all read as a failure with a text.
    virtual bool Succeeded() const = 0;
    virtual std::string Body() const = 0;
    virtual std::string Error() const = 0;
};

class CSVHttpClient {
public:
    virtual ~CSVHttpClient() = default;
    virtual std::unique_ptr<CSVHttpRequest> Get(const std::string& url) = 0;
};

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

    static void SetHttpClient(std::shared_ptr<CSVHttpClient> client);
    static const std::shared_ptr<CSVHttpClient>& HttpClient();
};

} // namespace Zanto
