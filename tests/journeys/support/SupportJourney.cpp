#include "controls/RVActivityIndicator.h"
#include "platform/base/Files.h"
#include "platform/base/Paths.h"
#include "platform/device/Usage.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "screens/support/CrashLog.h"
#include "screens/support/QFContactViewController.h"
#include "screens/support/QFFeedbackViewController.h"
#include "screens/support/RVSelectViewController.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/SettingsFiles.h"
#include "support/Waiting.h"
#include "support/journey/Journey.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <csignal>

namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

struct Support : test::Journey {
    void openFeedback() {
        tap(*findPicture("settingIcon"));
        scroll({150, 400}, {0, -800});
        tapText("Feedback");
    }

    void offerService() {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        test::setServiceValue("feedback", "address", QString("http://127.0.0.1:%1/post").arg(server.serverPort()));
        test::setServiceValue("feedback", "key", "k");
    }

    QTcpServer server;
};

TEST_F(Support, FeedbackIsKeptUntilItHasBeenSent) {
    launch();
    openFeedback();
    tap(*find<ui::TextField>());
    type("me@example.org\n");
    tap(*find<ui::TextView>());
    type(QString(254, 'x') + "yz");
    screenshot("feedback");
    tapText("Send");
    ASSERT_TRUE(waitFor([&] { return sees("A network error has occurred.") && !find<RVActivityIndicator>(); }));
    tapText("Back");

    offerService();
    tapText("Feedback");
    EXPECT_TRUE(sees("255"));
    tapText("Send");
    ASSERT_TRUE(test::waitUntil([&] { return server.hasPendingConnections(); }));
    QTcpSocket* peer = server.nextPendingConnection();
    QByteArray request;
    ASSERT_TRUE(test::waitUntil([&] { return (request += peer->readAll()).endsWith("y\"}"); }));
    EXPECT_THAT(request.toStdString(),
                HasSubstr(R"({"appkey":"k","contact":{"plain":"me@example.org"},"content":"xxx)"));
    peer->write("HTTP/1.1 204 No Content\r\n\r\n");
    ASSERT_TRUE(
        test::waitUntil([&] { return !screen<QFFeedbackViewController>()->view()->isUserInteractionEnabled(); }));
    // The thanks are two sentences, and neither runs into the other.
    const auto labels = findAll<ui::Label>();
    const auto thanks =
        std::ranges::find_if(labels, [](const ui::Label* label) { return label->text().contains("thanks"); });
    ASSERT_NE(thanks, labels.end());
    const QStringList lines = (*thanks)->shown().lines;
    EXPECT_EQ(lines.front(), "Feedback has been sent!");
    EXPECT_EQ(lines.join(' '), "Feedback has been sent! Many thanks for your great support!");
    ASSERT_TRUE(waitFor([&] { return !screen<QFFeedbackViewController>(); }));
    wait();
    tapText("Feedback");
    EXPECT_EQ(find<ui::TextView>()->text(), "");
}

TEST_F(Support, LeavingTheFormDoesNotCutItsPostOff) {
    offerService();
    launch();
    openFeedback();
    tap(*find<ui::TextView>());
    type("bye");
    tapText("Send");
    const Weak<QFFeedbackViewController> form = screen<QFFeedbackViewController>();
    tapText("Back");
    ASSERT_TRUE(waitFor([&] { return !form && !find<RVActivityIndicator>(); }));

    ASSERT_TRUE(test::waitUntil([&] { return server.hasPendingConnections(); }));
    QTcpSocket* peer = server.nextPendingConnection();
    QByteArray request;
    ASSERT_TRUE(test::waitUntil([&] { return (request += peer->readAll()).endsWith("bye\"}"); }));
    wait();
    EXPECT_EQ(peer->state(), QAbstractSocket::ConnectedState);
    peer->write("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(test::waitUntil([&] { return peer->state() != QAbstractSocket::ConnectedState; }));
}

TEST_F(Support, AfterACrashTheNextStartOffersItsReport) {
    QProcess program;
    program.start(QCoreApplication::applicationDirPath() + "/glimmora", {});
    ASSERT_TRUE(test::waitUntil([] { return base::fileSize(device::usageLogPath()) > 0; }));
    kill(static_cast<pid_t>(program.processId()), SIGSEGV);
    ASSERT_TRUE(program.waitForFinished());

    test::setDeviceValue("handoffs", "outbox", test::scratchPath("outbox"));
    test::setServiceValue("support", "mail", "help@example.org");
    launch();
    screenshot("crash-offer");
    tapText("Send Report");
    const auto mail =
        test::run(test::kPython, {"-c",
                                  "import email.policy,sys\n"
                                  "m=email.message_from_file(open(sys.argv[1]),policy=email.policy.default)\n"
                                  "a=next(m.iter_attachments())\n"
                                  "print(m['To'],a.get_filename(),a.get_content())",
                                  test::scratchPath("outbox/0001-mail.eml")});
    const std::string log = mail.output.toStdString();
    EXPECT_THAT(log, HasSubstr("help@example.org CrashReport.crash Incident Identifier"));
    EXPECT_THAT(log, HasSubstr("Exception Type:  SIGSEGV"));
    EXPECT_THAT(log, ContainsRegex("Thread 0 Crashed:\n0 .*glimmora +0x[0-9a-f]+ 0x[0-9a-f]+ \\+ [0-9]+\n"));
    EXPECT_THAT(log, ContainsRegex("Binary Images:.*libQt6Core"));

    quit();
    launch();
    EXPECT_FALSE(dialog());
}

TEST(CrashLog, ShowsWhatACutReportHolds) {
    EXPECT_FALSE(device::CrashReport::parse("version 1\nsignal zz"));
    const auto report = device::CrashReport::parse("architecture x86_64\nexception Oops\nreason why not\nsignal 6\n"
                                                   "register rip 1\nframe 1010\nframe 9\nmap\n"
                                                   "1000-2000 r-xp 0 0:0 1 /lib/a.so\n2000-30");
    ASSERT_TRUE(report);
    const std::string log = support::crashLogText(*report).toStdString();
    EXPECT_THAT(log, HasSubstr("Process:         ??? [???]\n"));
    EXPECT_THAT(log, HasSubstr("uncaught exception 'Oops', reason: 'why not'\n\nThread 0 Crashed:\n"
                               "0   a.so                                0x00001010 0x1000 + 16\n"
                               "1   ???                                 0x00000009 0x0 + 0\n\n"
                               "Thread 0 crashed with X86-64 Thread State:\n   rip:\t0x0000000000000001 \n\n"
                               "Binary Images:\n0x1000 - 0x2000  a.so armv7 <??\?> /lib/a.so\n"));
}

using SmallPickers = test::UiTest;

TEST_F(SmallPickers, ReportWhatIsChosenOrTyped) {
    QStringList heard;
    const auto hear = [&](const QString& text) { heard << text; };
    const auto options = std::make_shared<RVSelectViewController>(QStringList{"One", "Two"});
    options->didSelectString.connect({}, hear);
    const auto navigation = std::make_shared<ui::NavigationController>(options);
    show(navigation);
    for (const char* button : {"item_cancel", "item_ok"}) {
        const auto contact = std::make_shared<QFContactViewController>();
        contact->updateContactInfo.connect({}, hear);
        navigation->push(contact);
        wait();
        type("me");
        tap(*findPicture(button));
    }
    tapText("Two");
    EXPECT_EQ(heard, (QStringList{"me", "Two"}));
}

}  // namespace
