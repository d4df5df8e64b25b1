/*
 * Sends real requests to a server on loopback and checks what comes back, over plain HTTP and over
 * TLS. The client answers through callbacks, so Get and Probe wrap it in a promise and wait, each
 * with a client of its own. The pages are added in the fixtures' constructors, before SetUp starts
 * the server.
 */
#include "Platform/Http.h"

#include "Platform/LoopbackTest.h"
#include "Platform/SystemNetwork.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

using namespace Platform;
using namespace std::chrono_literals;

namespace {

HttpResult Get(const std::string& url, std::size_t maxBytes) {
    // Declared before the client so that it outlives it, since the callback holds a reference to
    // it.
    std::promise<HttpResult> answer;
    Http http;
    http.Get(url, 30s, maxBytes, [&](const HttpResult& result) { answer.set_value(result); });
    return answer.get_future().get();
}

class Requests : public LoopbackTest {
protected:
    Requests() {
        using httplib::Request, httplib::Response;
        // httplib serves HEAD requests from its GET handlers too, so Probe and Get can share these
        // pages. The method is echoed to show which kind of request arrived.
        server.Get("/page", [](const Request& request, Response& response) {
            response.set_content(request.method + " 0123456789", "text/plain");
        });
        server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/page"); });
        server.Get("/to-file", [](const Request&, Response& response) { response.set_redirect("file:///dev/null"); });
    }

    bool Probe(const std::string& url, std::chrono::seconds timeout = 30s) {
        std::promise<bool> answer;
        Http http;
        SystemNetwork(http).Head(url, timeout, [&](bool ok) { answer.set_value(ok); });
        return answer.get_future().get();
    }
};

TEST_F(Requests, AProbeSucceedsOnlyWhenThePageAnswers) {
    EXPECT_TRUE(Probe(Url("/page")));
    EXPECT_TRUE(Probe(Url("/moved")));
    EXPECT_FALSE(Probe(Url("/no-such-page")));
    EXPECT_FALSE(Probe("http://127.0.0.1:1/refused"));
    // The page stays silent until TearDown, so only the timeout of 1 s can end this probe.
    EXPECT_FALSE(Probe(Url("/silent"), 1s));
}

TEST_F(Requests, ABodyIsTakenUpToItsLimit) {
    // "GET", a space and ten digits make 14 bytes, so a limit of 14 is just enough and 13 is one
    // short.
    EXPECT_EQ(Get(Url("/page"), 14).body, "GET 0123456789");
    const HttpResult tooLarge = Get(Url("/page"), 13);
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_THAT(tooLarge.error, testing::HasSubstr("too large"));
}

TEST_F(Requests, NoLocalFileIsOpenedNotEvenByARedirect) {
    // The file exists and can be read, so a failure here means that the scheme was refused, not
    // that nothing was found.
    EXPECT_FALSE(Get("file:///dev/null", 100).ok);
    EXPECT_FALSE(Get(Url("/to-file"), 100).ok);
}

TEST_F(Requests, ShutdownCancelsWhatIsUnderWay) {
    bool answered = false;
    // The client is a temporary, destroyed at the end of this statement with its request still
    // waiting. Its destructor must neither wait out the 30 s nor run the callback, and afterwards
    // nothing may touch the flag.
    Http().Head(Url("/silent"), 30s, [&](const HttpResult&) { answered = true; });
    EXPECT_FALSE(answered);
}

// A certificate for 127.0.0.1 that vouches only for itself.
class SelfSignedCertificate {
protected:
    SelfSignedCertificate() {
        X509* certificate = _certificate.get();
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, _key.get());
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Naming the subject as its own issuer makes the certificate self-signed. Signing comes
        // last because the signature covers all the fields set before it.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, _key.get(), EVP_sha256());
    }

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> _certificate{X509_new(), X509_free};
};

// The certificate is the first base so that it is complete when the server is built from it, and
// is freed only after the server is gone.
class SecureRequests : protected SelfSignedCertificate, public LoopbackTest {
protected:
    SecureRequests() : LoopbackTest(std::make_unique<httplib::SSLServer>(_certificate.get(), _key.get()), "https") {
        server.Get("/page", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("{}", "application/json");
        });
    }
};

TEST_F(SecureRequests, FailWhenTheCertificateIsNotTrusted) {
    httplib::SSLClient trusting("127.0.0.1", Port());
    // Without this check a server that failed to start TLS would also make the request below fail,
    // and the test would pass for the wrong reason.
    trusting.enable_server_certificate_verification(false);
    ASSERT_TRUE(trusting.Get("/page")) << "the server speaks TLS";

    const HttpResult result = Get(Url("/page"), 100);
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, testing::HasSubstr("certificate"));
}

} // namespace
