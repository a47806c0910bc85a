// Passwords and certificates of web folders, against a real server.

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "tests/docmodel/webtools.h"
#include "tests/support/apacheserver.h"
#include "tests/support/testenvironment.h"

using docbench::ApacheServer;
using docbench::Credentials;
using docbench::WebClientSettings;
using docmodel::AnsweringUser;
using docmodel::MakeClient;
using docmodel::Read;
using docmodel::Write;
using Login = ApacheServer::Login;
using Tls = ApacheServer::Tls;

namespace {

Credentials Right() {
    return {ApacheServer::User(), ApacheServer::Password()};
}

Credentials Wrong() {
    return {ApacheServer::User(), QStringLiteral("wrong")};
}

// A user who presses a key in a dialog that fails.
class RaisingUser : public docbench::CredentialSource {
public:
    std::optional<Credentials> Ask(const QString&, const QString&, int) override {
        throw docbench::DocumentError(QStringLiteral("no dialog"));
    }
    void Accepted(const QString&, const QString&, const Credentials&) override {}
};

}  // namespace

class TestWebLogin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() {
        basic_.reset();
        digest_.reset();
    }
    void init() { local_ = std::make_unique<QTemporaryDir>(); }

    void aPasswordIsAskedForOnceForAllCalls_data() { Logins(); }
    void aPasswordIsAskedForOnceForAllCalls();
    void aWrongPasswordIsAskedForAgain_data() { Logins(); }
    void aWrongPasswordIsAskedForAgain();
    void threeWrongPasswordsAreEnough_data() { Logins(); }
    void threeWrongPasswordsAreEnough();
    void aUserWhoGivesNoneEndsTheCall();
    void withoutAnybodyToAskTheServerRefuses();
    void eachRealmIsAskedForOnce_data() { Logins(); }
    void eachRealmIsAskedForOnce();
    void aPasswordOfAnAddressIsUsedAndNeverShown_data() { Logins(); }
    void aPasswordOfAnAddressIsUsedAndNeverShown();
    void aWrongPasswordOfAnAddressLeadsToTheQuestion();
    void anotherUserInAnAddressTakesOver();
    void anOverlongPasswordIsNotSent();
    void anErrorInTheQuestionEndsTheCall();
    void anUploadIsSentOnceThePasswordIsKnown_data() { Logins(); }
    void anUploadIsSentOnceThePasswordIsKnown();

    void aCertificateOfATrustedIssuerIsAccepted();
    void aBadCertificateIsRefusedInWords_data();
    void aBadCertificateIsRefusedInWords();
    void aTrustFileWithoutCertificatesIsAnError();

private:
    void Logins() {
        QTest::addColumn<bool>("isDigest");
        QTest::newRow("Basic") << false;
        QTest::newRow("Digest") << true;
    }
    ApacheServer& Server() {
        QFETCH(bool, isDigest);
        return isDigest ? *digest_ : *basic_;
    }
    QString Local() const { return local_->filePath(QStringLiteral("copy")); }
    QString Question(const ApacheServer& server, int attempt) const {
        return QStringLiteral("%1 %2 %3").arg(server.Server(), ApacheServer::Realm()).arg(attempt);
    }

    std::unique_ptr<ApacheServer> basic_;
    std::unique_ptr<ApacheServer> digest_;
    std::unique_ptr<QTemporaryDir> local_;
};

void TestWebLogin::initTestCase() {
    basic_ = std::make_unique<ApacheServer>(ApacheServer::Options{.login = Login::Basic});
    digest_ = std::make_unique<ApacheServer>(ApacheServer::Options{.login = Login::Digest});
    for (const ApacheServer* server : {basic_.get(), digest_.get()}) {
        Write(server->Path(QStringLiteral("a.tfmprt")), "text");
        Write(server->Path(QStringLiteral("../second/b.tfmprt")), "other");
    }
}

void TestWebLogin::aPasswordIsAskedForOnceForAllCalls() {
    ApacheServer& server = Server();
    AnsweringUser user({Right()});
    const auto client = MakeClient({.credentials = &user});
    const QString url = server.Url(QStringLiteral("a.tfmprt"));
    QVERIFY2(client->GetFile(url, Local()), qPrintable(client->LastError()));
    QCOMPARE(Read(Local()), QByteArray("text"));
    QVERIFY(client->ListFolder(server.Url()));
    QVERIFY2(client->PutFile(Local(), server.Url(QStringLiteral("new.tfmprt"))),
             qPrintable(client->LastError()));
    QVERIFY(client->MoveResource(server.Url(QStringLiteral("new.tfmprt")),
                                 server.Url(QStringLiteral("newer.tfmprt")), 1));
    QCOMPARE(user.asked, QStringList{Question(server, 0)});
    QCOMPARE(user.accepted, (QStringList{server.Server() + u' ' + ApacheServer::Realm() + u' ' +
                                         ApacheServer::User()}));
}

void TestWebLogin::aWrongPasswordIsAskedForAgain() {
    ApacheServer& server = Server();
    AnsweringUser user({Wrong(), Wrong(), Right()});
    const auto client = MakeClient({.credentials = &user});
    QVERIFY2(client->GetFile(server.Url(QStringLiteral("a.tfmprt")), Local()),
             qPrintable(client->LastError()));
    QCOMPARE(user.asked,
             (QStringList{Question(server, 0), Question(server, 1), Question(server, 2)}));
    QCOMPARE(user.accepted.size(), 1);
}

void TestWebLogin::threeWrongPasswordsAreEnough() {
    ApacheServer& server = Server();
    AnsweringUser user({Wrong(), Wrong(), Wrong(), Right()});
    const auto client = MakeClient({.credentials = &user});
    QVERIFY(!client->GetFile(server.Url(QStringLiteral("a.tfmprt")), Local()));
    QCOMPARE(user.asked.size(), 3);
    QVERIFY(user.accepted.isEmpty());
    QVERIFY2(client->LastError().contains(QStringLiteral("does not take the user name")),
             qPrintable(client->LastError()));
    // The next call asks from the beginning.
    QVERIFY2(client->GetFile(server.Url(QStringLiteral("a.tfmprt")), Local()),
             qPrintable(client->LastError()));
    QCOMPARE(user.asked.last(), Question(server, 0));
}

void TestWebLogin::aUserWhoGivesNoneEndsTheCall() {
    AnsweringUser user({});
    const auto client = MakeClient({.credentials = &user});
    QVERIFY(!client->GetFile(basic_->Url(QStringLiteral("a.tfmprt")), Local()));
    QCOMPARE(user.asked.size(), 1);
    QVERIFY2(client->LastError().contains(QStringLiteral("none was given")),
             qPrintable(client->LastError()));
}

void TestWebLogin::withoutAnybodyToAskTheServerRefuses() {
    const auto client = MakeClient();
    QVERIFY(!client->GetFile(basic_->Url(QStringLiteral("a.tfmprt")), Local()));
    QVERIFY2(client->LastError().contains(QStringLiteral("(401)")),
             qPrintable(client->LastError()));
    QVERIFY(!QFile::exists(Local()));
}

void TestWebLogin::eachRealmIsAskedForOnce() {
    ApacheServer& server = Server();
    AnsweringUser user({Right(), Right()});
    const auto client = MakeClient({.credentials = &user});
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(client->GetFile(server.Url(QStringLiteral("a.tfmprt")), Local()),
                 qPrintable(client->LastError()));
        QVERIFY2(client->GetFile(server.SecondUrl(QStringLiteral("b.tfmprt")), Local()),
                 qPrintable(client->LastError()));
    }
    QCOMPARE(user.asked.size(), 2);
    QVERIFY(user.asked.last().contains(ApacheServer::SecondRealm()));
}

void TestWebLogin::aPasswordOfAnAddressIsUsedAndNeverShown() {
    ApacheServer& server = Server();
    AnsweringUser user({});
    const auto client = MakeClient({.credentials = &user});
    const QString plain = server.Url();
    const QString login = QStringLiteral("://anna:gr%C3%BCn%20%26%207@");
    const QString secret = QString(plain).replace(QStringLiteral("://"), login);
    QVERIFY2(client->GetFile(secret + QStringLiteral("a.tfmprt"), Local()),
             qPrintable(client->LastError()));
    QVERIFY(!client->GetFile(secret + QStringLiteral("none"), Local()));
    QVERIFY2(client->LastError().startsWith(plain + QStringLiteral("none")),
             qPrintable(client->LastError()));
    QVERIFY(!client->LastError().contains(QStringLiteral("anna")));
    const auto listing = client->ListFolder(secret);
    QVERIFY(listing);
    for (const QString& url : docmodel::EntriesOf(*listing)) {
        QVERIFY2(url.startsWith(plain), qPrintable(url));
        QVERIFY2(client->GetFile(url, Local()), qPrintable(client->LastError()));
    }
    QVERIFY(!client->GetFile(QStringLiteral("ftp://anna:secret@127.0.0.1/a"), Local()));
    QVERIFY2(!client->LastError().contains(QStringLiteral("secret")),
             qPrintable(client->LastError()));
    QVERIFY(user.asked.isEmpty());
}

void TestWebLogin::aWrongPasswordOfAnAddressLeadsToTheQuestion() {
    AnsweringUser user({Right()});
    const auto client = MakeClient({.credentials = &user});
    const QString url = basic_->Url(QStringLiteral("a.tfmprt"))
                            .replace(QStringLiteral("://"), QStringLiteral("://anna:wrong@"));
    QVERIFY2(client->GetFile(url, Local()), qPrintable(client->LastError()));
    QCOMPARE(user.asked, QStringList{Question(*basic_, 0)});
}

void TestWebLogin::anotherUserInAnAddressTakesOver() {
    AnsweringUser user({Right()});
    const auto client = MakeClient({.credentials = &user});
    QVERIFY(client->GetFile(basic_->Url(QStringLiteral("a.tfmprt")), Local()));
    const QString other = basic_->Url(QStringLiteral("a.tfmprt"))
                              .replace(QStringLiteral("://"), QStringLiteral("://bert:x@"));
    const int before = basic_->CountRequests("GET /dav/a.tfmprt HTTP/1.1 401");
    QVERIFY2(client->GetFile(other, Local()), qPrintable(client->LastError()));
    // Bert was refused, and the one who is known got in.
    QCOMPARE(basic_->CountRequests("GET /dav/a.tfmprt HTTP/1.1 401"), before + 2);
    QCOMPARE(user.asked.size(), 1);
}

void TestWebLogin::anOverlongPasswordIsNotSent() {
    AnsweringUser user({{ApacheServer::User(), QString(10'000, u'x')}});
    const auto client = MakeClient({.credentials = &user});
    QVERIFY(!client->GetFile(basic_->Url(QStringLiteral("a.tfmprt")), Local()));
    QVERIFY2(client->LastError().contains(QStringLiteral("too long")),
             qPrintable(client->LastError()));
}

void TestWebLogin::anErrorInTheQuestionEndsTheCall() {
    RaisingUser user;
    const auto client = MakeClient({.credentials = &user});
    QVERIFY(!client->GetFile(basic_->Url(QStringLiteral("a.tfmprt")), Local()));
    QCOMPARE(client->LastError(), QStringLiteral("no dialog"));
}

void TestWebLogin::anUploadIsSentOnceThePasswordIsKnown() {
    ApacheServer& server = Server();
    AnsweringUser user({Right()});
    const auto client = MakeClient({.credentials = &user});
    Write(Local(), QByteArray(3 << 20, 'x'));
    QVERIFY2(client->PutFile(Local(), server.Url(QStringLiteral("big.tfmprt"))),
             qPrintable(client->LastError()));
    QCOMPARE(server.CountRequests("PUT /dav/big.tfmprt"), 1);
    QCOMPARE(Read(server.Path(QStringLiteral("big.tfmprt"))).size(), 3 << 20);
}

void TestWebLogin::aCertificateOfATrustedIssuerIsAccepted() {
    const ApacheServer server({.tls = Tls::Good});
    Write(server.Path(QStringLiteral("a.tfmprt")), "text");
    const auto client = MakeClient({.trustFile = server.TrustFile()});
    QVERIFY2(client->GetFile(server.Url(QStringLiteral("a.tfmprt")), Local()),
             qPrintable(client->LastError()));
    QCOMPARE(Read(Local()), QByteArray("text"));
    Write(Local(), QByteArray(1 << 20, 'x'));
    QVERIFY2(client->PutFile(Local(), server.Url(QStringLiteral("b.tfmprt"))),
             qPrintable(client->LastError()));
    QCOMPARE(Read(server.Path(QStringLiteral("b.tfmprt"))).size(), 1 << 20);
    QVERIFY2(client->MoveResource(server.Url(QStringLiteral("b.tfmprt")),
                                  server.Url(QStringLiteral("c.tfmprt")), 0),
             qPrintable(client->LastError()));
    QVERIFY(client->ListFolder(server.Url()));
}

void TestWebLogin::aBadCertificateIsRefusedInWords_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("isIssuerTrusted");
    QTest::addColumn<QString>("words");
    QTest::newRow("unknown issuer")
        << int(Tls::Good) << false << QStringLiteral("not issued by anybody");
    QTest::newRow("another host") << int(Tls::OtherHost) << true
                                  << QStringLiteral("belongs to another server");
    QTest::newRow("expired") << int(Tls::Expired) << true << QStringLiteral("has expired");
}

void TestWebLogin::aBadCertificateIsRefusedInWords() {
    QFETCH(int, kind);
    QFETCH(bool, isIssuerTrusted);
    QFETCH(QString, words);
    const ApacheServer server({.tls = Tls(kind)});
    Write(server.Path(QStringLiteral("a.tfmprt")), "text");
    AnsweringUser user({Right()});
    const auto client = MakeClient(
        {.credentials = &user, .trustFile = isIssuerTrusted ? server.TrustFile() : QString()});
    QVERIFY(!client->GetFile(server.Url(QStringLiteral("a.tfmprt")), Local()));
    QVERIFY2(client->LastError().contains(words), qPrintable(client->LastError()));
    QVERIFY(!QFile::exists(Local()));
    QVERIFY(user.asked.isEmpty());
    QCOMPARE(server.CountRequests("GET"), 0);
    // It is refused again, not remembered as seen.
    QVERIFY(!client->GetFile(server.Url(QStringLiteral("a.tfmprt")), Local()));
}

void TestWebLogin::aTrustFileWithoutCertificatesIsAnError() {
    const QString file = local_->filePath(QStringLiteral("trust.pem"));
    Write(file, "nothing");
    const auto client = MakeClient({.trustFile = file});
    QVERIFY(!client->GetFile(QStringLiteral("https://127.0.0.1:1/a"), Local()));
    QVERIFY2(client->LastError().contains(file), qPrintable(client->LastError()));
}

DOCBENCH_TEST_MAIN(QCoreApplication, TestWebLogin)
#include "tst_weblogin.moc"
