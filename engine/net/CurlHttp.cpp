/*
 * Runs HTTP GETs on one libcurl multi handle, with one heap-allocated Transfer for each request
 * under way. Start configures an easy handle and adds it, Poll drives them all and passes finished
 * ones to Finish, and Finish maps libcurl's outcome to an HttpResult. Both Finish and Abort take
 * the transfer out of the list before completing the request, so code that runs on completion
 * finds the list consistent.
 */
#include "engine/net/CurlHttp.h"

#include "engine/log/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>

namespace engine {

// libcurl holds raw pointers to this object and its error buffer, so its address must stay fixed
// while the handle lives. The list therefore stores unique_ptrs, which can move without moving the
// Transfer.
struct CurlHttp::Transfer {
    CURL* easy = nullptr;
    HttpRequestPtr request;
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

namespace {

// Refuses a chunk that would pass the limit instead of keeping part of it: with a limit of 1000
// and 900 bytes held, a chunk of 200 fails the transfer. The count is of decoded bytes, so a small
// compressed answer can also hit it. tooLarge lets Finish tell this from other write errors.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<CurlHttp::Transfer*>(user);
    const size_t n = size * count;
    if (t->body.size() + n > t->limit) {
        t->tooLarge = true;
        return 0; // makes libcurl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

// The static initialiser makes the global set-up run once, however many backends are created.
void GlobalInit() {
    static const bool done = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        return true;
    }();
    (void)done;
}

// 0.25 becomes 250. Zero or negative gives 0, which libcurl reads as no limit for the whole
// transfer and as its built-in default for connecting.
long Millis(double seconds) {
    return seconds > 0.0 ? static_cast<long>(seconds * 1000.0) : 0L;
}

} // namespace

CurlHttp::CurlHttp() {
    GlobalInit();
    m_multi = curl_multi_init();
}

// Frees the handles without completing their requests; call AbortAll first if anyone waits on
// them. The multi handle goes last, after its easy handles are detached.
CurlHttp::~CurlHttp() {
    while (!m_transfers.empty())
        Remove(*m_transfers.back());
    if (m_multi) curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void CurlHttp::Start(const HttpRequestPtr& request) {
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->limit = request->Options().maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy || !m_multi) {
        request->Complete(HttpResult::ConnectionError, 0, {}, "could not start an HTTP transfer");
        if (t->easy) curl_easy_cleanup(t->easy);
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request->Url().c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(request->Options().timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(request->Options().connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""); // whatever libcurl can decode
    curl_easy_setopt(e, CURLOPT_USERAGENT, "vantor");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), e) != CURLM_OK) {
        request->Complete(HttpResult::ConnectionError, 0, {}, "could not start an HTTP transfer");
        curl_easy_cleanup(e);
        return;
    }
    m_transfers.push_back(std::move(t));
}

void CurlHttp::Poll() {
    if (m_transfers.empty()) return;
    auto* multi = static_cast<CURLM*>(m_multi);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The result is passed by value because removing the handle inside Finish invalidates msg.
        if (t) Finish(*t, msg->data.result);
    }
}

// Everything needed later is copied or moved out first, since Remove destroys t. The local request
// pointer keeps the request alive through Complete.
void CurlHttp::Finish(Transfer& t, int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    const std::string detail = t.error[0] ? std::string(t.error) : std::string(curl_easy_strerror(code));
    HttpRequestPtr request = t.request;
    std::string body = std::move(t.body);
    const bool tooLarge = t.tooLarge;
    Remove(t);

    // libcurl reports CURLE_OK for a 404 too, so the status decides; the body is kept for error
    // statuses.
    if (code == CURLE_OK && status >= 400) {
        request->Complete(HttpResult::ProtocolError, status, std::move(body),
                          "HTTP " + std::to_string(status));
    } else if (code == CURLE_OK) {
        request->Complete(HttpResult::Success, status, std::move(body), {});
    } else if (tooLarge) {
        request->Complete(HttpResult::DataProcessingError, status, {},
                          "the response is larger than " + std::to_string(request->Options().maxBodyBytes) +
                              " bytes");
    } else if (code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_WRITE_ERROR ||
               code == CURLE_FILESIZE_EXCEEDED) {
        request->Complete(HttpResult::DataProcessingError, status, {}, detail);
    } else {
        request->Complete(HttpResult::ConnectionError, status, {}, detail);
    }
}

// Detaches the handle before freeing it, then destroys the Transfer; the caller's reference
// dangles afterwards.
void CurlHttp::Remove(Transfer& t) {
    curl_multi_remove_handle(static_cast<CURLM*>(m_multi), t.easy);
    curl_easy_cleanup(t.easy);
    std::erase_if(m_transfers, [&](const auto& p) { return p.get() == &t; });
}

void CurlHttp::Abort(const HttpRequestPtr& request) {
    auto it =
        std::find_if(m_transfers.begin(), m_transfers.end(), [&](auto& t) { return t->request == request; });
    if (it == m_transfers.end()) return;
    Remove(**it);
    request->Complete(HttpResult::ConnectionError, 0, {}, "aborted");
}

// Works from a copy because each Abort erases from m_transfers.
void CurlHttp::AbortAll() {
    std::vector<HttpRequestPtr> requests;
    for (const auto& t : m_transfers)
        requests.push_back(t->request);
    for (const auto& r : requests)
        Abort(r);
}

} // namespace engine
