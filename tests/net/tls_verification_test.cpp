// HTTPS checks both the certificate chain and the host name: against a local TLS server
// (openssl s_server) with certificates made for the test by a throwaway authority.
#include <gtest/gtest.h>

#include <cstdlib>

#include "net/child_process.h"
#include "net/request_recorder.h"
#include "platform/net/http_client.h"
#include "storage/temp_dir.h"

namespace qv::net {
namespace {

class TlsVerification : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        certs_ = new qv::testing::TempDir;
        const std::string d = certs_->path().string();
        const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
        // The client connects by address, so the matching certificate needs an IP entry; a DNS
        // entry is for host names.
        certs_->write("ip.ext", "subjectAltName=IP:127.0.0.1\n");
        certs_->write("other.ext", "subjectAltName=DNS:levels.example\n");
        const std::string script =
            "cd " + d + " && openssl req -x509" + key + " -keyout ca.key -out ca.pem -days 2 -subj /CN=TestCA" +
            " && openssl req" + key + " -keyout ip.key -out ip.csr -subj /CN=127.0.0.1" +
            " && openssl x509 -req -in ip.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out ip.pem -days 2 -extfile ip.ext" +
            " && openssl req" + key + " -keyout other.key -out other.csr -subj /CN=levels.example" +
            " && openssl x509 -req -in other.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out other.pem -days 2 -extfile other.ext";
        // The commands are joined with &&, so exit status 0 means that every certificate was made.
        // The parentheses make the redirection cover the whole chain.
        haveCerts_ = std::system(("(" + script + ") >/dev/null 2>&1").c_str()) == 0;
    }
    static void TearDownTestSuite() {
        delete certs_;
        certs_ = nullptr;
    }
    void SetUp() override {
        if (!haveCerts_) GTEST_SKIP() << "no openssl command to make test certificates";
    }

    // Starts a TLS server presenting `cert`; its port, or 0.
    int serve(const std::string& cert) {
        const std::string base = (certs_->path() / cert).string();
        // Port 0 lets the system pick a free port, which has to be read back from the server's
        // output. With -www the server answers a GET with a status page, giving the 200 expected
        // below.
        if (!tlsServer.start({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", base + ".pem", "-key",
                              base + ".key", "-www"}))
            return 0;
        for (std::string line; !(line = tlsServer.readLine()).empty();)
            if (line.starts_with("ACCEPT ")) return std::stoi(line.substr(line.rfind(':') + 1));
        return 0;
    }

    // Fetches https://127.0.0.1:port/ trusting `caBundle` ("" for the system's).
    qv::testing::RequestRecorder fetch(int port, const std::string& caBundle) {
        time::Scheduler scheduler;
        HttpClientOptions options;
        options.caBundle = caBundle;
        HttpClient client(scheduler, options);
        qv::testing::NetPump pump(scheduler, client);
        qv::testing::RequestRecorder recorder;
        auto handle = client.get("https://127.0.0.1:" + std::to_string(port) + "/", {}, recorder.callbacks());
        EXPECT_TRUE(pump.until([&] { return recorder.finished(); }));
        return recorder;
    }

    static inline qv::testing::TempDir* certs_ = nullptr;
    static inline bool haveCerts_ = false;
    qv::testing::ChildProcess tlsServer;
};

TEST_F(TlsVerification, TrustedCertificateForTheHostIsAccepted) {
    const int port = serve("ip");
    ASSERT_GT(port, 0);
    const auto r = fetch(port, (certs_->path() / "ca.pem").string());
    ASSERT_TRUE(r.response.has_value()) << r.error->message;
    EXPECT_EQ(r.response->status, 200);
}

// The certificate is the one accepted above and just the trusted bundle differs, so the refusal
// comes from the chain.
TEST_F(TlsVerification, CertificateFromAnUntrustedAuthorityIsRefused) {
    const int port = serve("ip");
    ASSERT_GT(port, 0);
    const auto r = fetch(port, "");
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->kind, HttpErrorKind::Tls) << r.error->message;
}

// Here the chain is valid, but the certificate names levels.example while the client asks for
// 127.0.0.1.
TEST_F(TlsVerification, TrustedCertificateForAnotherHostIsRefused) {
    const int port = serve("other");
    ASSERT_GT(port, 0);
    const auto r = fetch(port, (certs_->path() / "ca.pem").string());
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->kind, HttpErrorKind::Tls) << r.error->message;
}

}  // namespace
}  // namespace qv::net
