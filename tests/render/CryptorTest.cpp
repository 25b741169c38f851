#include "ShaderPackSettings.h"
#include "platform/base/Files.h"
#include "render/RVCryptor.h"
#include "support/Paths.h"
#include "support/Process.h"

#include <gmock/gmock.h>

namespace {

using Algorithm = RVCryptor::Algorithm;

const QString kKey = "twenty-four characters!!";

QString hexOf(const QByteArray& text, int bytes) {
    return text.leftJustified(bytes, '\0', true).toHex();
}

QString packOfTwoFiles() {
    for (const auto& [name, text] : {std::pair{"a.fsh", "exactly 16 bytes"}, {"b.fsh", "größer"}}) {
        base::writeFile(test::scratchPath(name), text);
        EXPECT_TRUE(RVCryptor::encryptAddFile(test::scratchPath(name), Algorithm::AES, kKey));
    }
    const QString path = test::scratchPath("pack.data");
    EXPECT_TRUE(RVCryptor::encryptCommit(path));
    return path;
}

TEST(Cryptor, OpensslReadsWhatEachCipherWrites) {
    struct Case {
        Algorithm algorithm;
        int askedBits;
        QString cipher;
        int keyBytes;
        int blockBytes;
    };
    for (const auto& [algorithm, askedBits, cipher, keyBytes, blockBytes] :
         {Case{Algorithm::AES, 1000, "-aes-256-cbc", 32, 16}, Case{Algorithm::AES, 160, "-aes-192-cbc", 24, 16},
          Case{Algorithm::AES, 100, "-aes-128-cbc", 16, 16}, Case{Algorithm::DES, 0, "-des-cbc", 8, 8},
          Case{Algorithm::TripleDES, 0, "-des-ede3-cbc", 24, 8}}) {
        SCOPED_TRACE(cipher.toStdString());
        RVCryptor::setAESKeySize(askedBits);
        const auto body = RVCryptor::encryptWithText("void main() {}", algorithm, kKey);
        ASSERT_TRUE(body);
        const auto read = test::run("openssl",
                                    {"enc", "-d", "-a", "-A", cipher, "-provider", "legacy", "-provider", "default",
                                     "-K", hexOf(kKey.toUtf8(), keyBytes), "-iv", hexOf(kShaderPackVector, blockBytes)},
                                    body->toLatin1());
        EXPECT_EQ(read.output, "void main() {}") << read.errors.constData();
        EXPECT_EQ(RVCryptor::decryptWithText(body, algorithm, kKey), "void main() {}");
    }
    EXPECT_FALSE(RVCryptor::encryptWithText("text", static_cast<Algorithm>(3), kKey));
}

TEST(Cryptor, APackHasItsLayoutAndGivesItsFilesBack) {
    const QString path = packOfTwoFiles();
    const QByteArray pack = *base::readFile(path);
    EXPECT_EQ(pack.left(10).toHex(), "02000000612e66736800");
    EXPECT_EQ(pack.mid(68, 8).toHex(), "2c00000094000000");
    EXPECT_EQ(RVCryptor::decryptFromFile(path, "a.fsh", Algorithm::AES, kKey), "exactly 16 bytes");
    EXPECT_EQ(RVCryptor::decryptFromFile(path, "b.fsh", Algorithm::AES, kKey), "größer");
    EXPECT_TRUE(RVCryptor::encryptFiles().empty());
    EXPECT_FALSE(RVCryptor::encryptCommit(test::scratchPath("")));
}

TEST(Cryptor, BadPacksAndKeysGiveNothingAndALogLine) {
    const QString path = packOfTwoFiles();
    const QByteArray pack = *base::readFile(path);
    const auto refused = [&](const QByteArray& contents, const QString& name, const QString& key) {
        base::writeFile(path, contents);
        testing::internal::CaptureStderr();
        const bool read = RVCryptor::decryptFromFile(path, name, Algorithm::AES, key).has_value();
        return !testing::internal::GetCapturedStderr().empty() && !read;
    };
    for (const qsizetype length : {qsizetype{0}, qsizetype{3}, qsizetype{100}, pack.size() - 1})
        EXPECT_TRUE(refused(pack.left(length), "b.fsh", kKey)) << length;
    for (const int number : {0, 68, 72})
        EXPECT_TRUE(refused(QByteArray(pack).replace(number, 4, "\xF0\xFF\xFF\xFF"), "a.fsh", kKey)) << number;
    EXPECT_TRUE(refused(QByteArray(pack).replace(150, 1, "!"), "a.fsh", kKey));
    EXPECT_TRUE(refused(pack, "c.fsh", kKey));

    // Among so many wrong keys, a few give valid padding.
    const auto body = RVCryptor::encryptWithText(QString(100, 'x'), Algorithm::AES, kKey);
    testing::internal::CaptureStderr();
    for (int key = 0; key < 1000; ++key)
        EXPECT_FALSE(RVCryptor::decryptWithText(body, Algorithm::AES, QString::number(key)));
    testing::internal::GetCapturedStderr();
}

}  // namespace
