#include "platform/device/Handoffs.h"

#include "platform/base/Dispatch.h"
#include "platform/base/Files.h"
#include "support/Paths.h"
#include "support/Process.h"
#include "support/SettingsFiles.h"

#include <QDir>

namespace device {
namespace {

const Mail kMail{.recipients = {"a@example.org"},
                 .subject = "图片/视频分享 and a good deal more\r\nBcc: b@example.org",
                 .body = "See <a href = https://example.org/g.html>Glimmora</a>.",
                 .isHtml = true,
                 .attachments = {{"../图.png", "image/png", QByteArray(300, '\xff')}}};

std::optional<ComposeResult> compose(const Mail& mail) {
    std::optional<ComposeResult> result;
    composeMail(mail, [&](ComposeResult reported) { result = reported; });
    base::turnMainLoop();
    return result;
}

TEST(Handoffs, WithoutAnOutboxOrAMailProgramAllIsAbsent) {
    qputenv("PATH", "/nonexistent");
    EXPECT_FALSE(canSendMail() || canSendText() || hasOtherApps() || showStoreProduct("1"));
    EXPECT_EQ(compose(kMail), ComposeResult::Failed);
    EXPECT_FALSE(canOpenUrl(QUrl("instagram://app")));
    EXPECT_FALSE(openUrl(QUrl("file:///bin/sh")));
    EXPECT_TRUE(canOpenUrl(QUrl("https://example.org")));
}

TEST(Handoffs, TheOutboxTakesEverythingInOrder) {
    const QDir outbox(test::scratchPath("outbox"));
    test::setDeviceValue("handoffs", "outbox", outbox.path());
    EXPECT_EQ(compose(kMail), ComposeResult::Sent);
    composeText("hello");
    EXPECT_TRUE(sendToApp("wechat", {{"scene", 1}}, kMail.attachments));
    EXPECT_TRUE(openUrl(QUrl("itms://store/1")));
    EXPECT_EQ(outbox.entryList(QDir::Files).join(' '),
              "0001-mail.eml 0002-sms.txt 0003-wechat-图.png 0003-wechat.json 0004-link.txt");

    const auto read = test::run(test::kPython, {"-c", R"(
import email, email.policy, sys
mail = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)
file, = mail.iter_attachments()
print(mail['to'], mail['bcc'], mail['subject'][:19], mail.get_body().get_content_type(), file.get_content_type(),
      file.get_filename(), file.get_content() == b'\xff' * 300))",
                                                outbox.filePath("0001-mail.eml")});
    EXPECT_EQ(read.output.toStdString(),
              "a@example.org None 图片/视频分享 and a good  text/html image/png ../图.png True\n")
        << read.errors.toStdString();
}

TEST(Handoffs, TheOutboxCountsOnPastTheLargestNumbersAndNeverWritesOverOne) {
    const QDir outbox(test::scratchPath("numbered outbox"));
    test::setDeviceValue("handoffs", "outbox", outbox.path());
    ASSERT_TRUE(base::writeFile(outbox.filePath("2147483647-sms.txt"), "old"));
    EXPECT_TRUE(sendToApp("wechat", {}, {}));
    EXPECT_EQ(outbox.entryList(QDir::Files).join(' '), "2147483647-sms.txt 2147483648-wechat.json");

    ASSERT_TRUE(base::writeFile(outbox.filePath("9223372036854775807-sms.txt"), "last"));
    std::optional<ComposeResult> result;
    composeText("hello", [&](ComposeResult reported) { result = reported; });
    base::turnMainLoop();
    EXPECT_EQ(result, ComposeResult::Failed);
    EXPECT_FALSE(sendToApp("wechat", {}, {}));
    EXPECT_EQ(outbox.entryList(QDir::Files).size(), 3);
}

TEST(Handoffs, MailGoesToTheUsersComposer) {
    const QString program = test::scratchPath("bin/xdg-email");
    const QString pipe = test::scratchPath("arguments");
    base::writeFile(program, "#!/bin/sh\n{ printf '%s|' \"$@\"; wc -c < \"$7\"; } > " + pipe.toUtf8());
    QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", test::scratchPath("bin:").toUtf8() + qgetenv("PATH"));
    ASSERT_EQ(test::run("mkfifo", {pipe}).status, 0);

    EXPECT_EQ(compose(kMail), ComposeResult::HandedOver);
    const std::string arguments = test::run("cat", {pipe}).output.toStdString();
    EXPECT_THAT(arguments, testing::HasSubstr("|--body|See Glimmora (https://example.org/g.html).|--attach|"));
    EXPECT_THAT(arguments, testing::EndsWith("/Mail/图.png|a@example.org|300\n"));
}

}  // namespace
}  // namespace device
