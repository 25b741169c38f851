#include "render/RVCryptor.h"

#include "ShaderPackSettings.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include <openssl/err.h>
#include <openssl/evp.h>

#include <atomic>
#include <memory>

namespace {

using Algorithm = RVCryptor::Algorithm;

// A pack is a count, a directory of {name, length, offset} and the bodies; numbers are 32-bit little-endian.
constexpr qsizetype kNumberBytes = 4;
constexpr qsizetype kNameBytes = 64;
constexpr qsizetype kEntryBytes = kNameBytes + 2 * kNumberBytes;

std::atomic<int> aesKeyBits = 256;

qsizetype numberAt(const QByteArray& pack, qsizetype offset) {
    return qFromLittleEndian<quint32>(pack.constData() + offset);
}

QByteArray numberBytes(qsizetype value) {
    QByteArray bytes(kNumberBytes, '\0');
    qToLittleEndian(static_cast<quint32>(value), bytes.data());
    return bytes;
}

std::nullopt_t fail(const QString& message) {
    base::logWarning(message);
    return std::nullopt;
}

std::optional<QString> findBody(const QByteArray& pack, const QByteArray& name) {
    const char* const damaged = "ERROR: the shader pack is damaged";
    if (pack.size() < kNumberBytes || kNumberBytes + numberAt(pack, 0) * kEntryBytes > pack.size())
        return fail(damaged);
    for (qsizetype index = 0; index < numberAt(pack, 0); ++index) {
        const qsizetype entry = kNumberBytes + index * kEntryBytes;
        if (name != pack.mid(entry, kNameBytes).constData())
            continue;
        const qsizetype length = numberAt(pack, entry + kNameBytes);
        const qsizetype offset = numberAt(pack, entry + kNameBytes + kNumberBytes);
        if (offset + length > pack.size())
            return fail(damaged);
        return QString::fromUtf8(pack.mid(offset, length));
    }
    return std::nullopt;
}

QByteArray fitted(const QByteArray& bytes, qsizetype size) {
    return bytes.leftJustified(size, '\0', true);
}

const EVP_CIPHER* cipherOf(Algorithm algorithm) {
    if (algorithm != Algorithm::AES)
        return EVP_des_ede3_cbc();
    return aesKeyBits == 128 ? EVP_aes_128_cbc() : aesKeyBits == 192 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
}

enum class Operation { Decrypt, Encrypt };

std::optional<QByteArray> runCipher(Operation operation, const QByteArray& input, Algorithm algorithm,
                                    const QString& keyText) {
    const int blockSize = RVCryptor::blockSizeWithAlgorithm(algorithm);
    const QByteArray vector = fitted(kShaderPackVector, blockSize);
    QByteArray key = fitted(keyText.toUtf8(), RVCryptor::keySizeWithAlgorithm(algorithm));
    // OpenSSL no longer loads single DES, which is triple DES with one key used three times.
    if (algorithm == Algorithm::DES)
        key = key.repeated(3);

    const auto bytesOf = [](const QByteArray& data) { return reinterpret_cast<const uchar*>(data.constData()); };
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + blockSize, '\0');
    auto* const out = reinterpret_cast<uchar*>(output.data());
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), cipherOf(algorithm), nullptr, bytesOf(key), bytesOf(vector),
                           operation == Operation::Encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        return std::nullopt;
    return output.left(body + tail);
}

/// A wrong key passes the padding check once in 256 times; what it gives is then no UTF-8.
std::optional<QString> textOf(const QByteArray& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(utf8);
    return decoder.hasError() ? std::nullopt : std::optional(text);
}

}  // namespace

std::optional<QString> RVCryptor::decryptFromFile(const QString& packPath, const QString& entryName,
                                                  Algorithm algorithm, const QString& key) {
    const auto pack = base::readFile(packPath);
    if (!pack)
        return fail(base::format("ERROR: open file [%@] for read failed", packPath));
    return decryptWithText(findBody(*pack, entryName.toUtf8()), algorithm, key);
}

std::optional<QString> RVCryptor::decryptWithText(const std::optional<QString>& base64, Algorithm algorithm,
                                                  const QString& key) {
    if (!base64)
        return fail("ERROR: ciphertext is nil");
    if (!isSupportAlgorithm(algorithm))
        return fail("ERROR :algorithm not support");

    const auto decoded = QByteArray::fromBase64Encoding(base64->toUtf8(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && base64->size() % 4 == 0) {
        const auto plain = runCipher(Operation::Decrypt, *decoded, algorithm, key);
        if (auto text = plain ? textOf(*plain) : std::nullopt)
            return text;
    }
    ERR_clear_error();
    return fail("decrypt error");
}

std::optional<QString> RVCryptor::encryptWithText(const std::optional<QString>& text, Algorithm algorithm,
                                                  const QString& key) {
    if (!text)
        return fail("ERROR: plaintext is nil");
    if (!isSupportAlgorithm(algorithm))
        return fail("ERROR: algorithm not support");
    if (const auto cipher = runCipher(Operation::Encrypt, text->toUtf8(), algorithm, key))
        return QString::fromLatin1(cipher->toBase64());
    return fail(QStringLiteral("encrypt error, err = %1").arg(ERR_GET_REASON(ERR_get_error())));
}

bool RVCryptor::encryptAddFile(const QString& path, Algorithm algorithm, const QString& key) {
    const QString name = QFileInfo(path).fileName();
    if (name.toUtf8().size() >= kNameBytes) {
        base::logWarning("ERROR: the name [%@] is too long for the shader pack", name);
        return false;
    }
    const auto contents = base::readFile(path);
    const auto body = encryptWithText(contents ? textOf(*contents) : std::nullopt, algorithm, key);
    if (body)
        encryptFiles()[name] = *body;
    return body.has_value();
}

bool RVCryptor::encryptCommit(const QString& packPath) {
    if (QFileInfo(packPath).isDir()) {
        base::logWarning("ERROR: target path is a directory");
        return false;
    }
    const auto count = std::ssize(encryptFiles());
    QByteArray directory = numberBytes(count);
    QByteArray bodies;
    for (const auto& [name, body] : encryptFiles()) {
        directory += fitted(name.toUtf8(), kNameBytes) + numberBytes(body.size()) +
                     numberBytes(kNumberBytes + count * kEntryBytes + bodies.size());
        bodies += body.toLatin1();
    }
    if (!base::writeFile(packPath, directory + bodies)) {
        base::logWarning("ERROR: create file for write failed");
        return false;
    }
    releaseEncryptFiles();
    return true;
}

std::map<QString, QString>& RVCryptor::encryptFiles() {
    static std::map<QString, QString> pending;
    return pending;
}

void RVCryptor::releaseEncryptFiles() {
    encryptFiles().clear();
}

void RVCryptor::setAESKeySize(int bits) {
    aesKeyBits = bits <= 128 ? 128 : bits <= 192 ? 192 : 256;
}

int RVCryptor::AESKeySize() {
    return aesKeyBits;
}

bool RVCryptor::isSupportAlgorithm(Algorithm algorithm) {
    return algorithm >= Algorithm::AES && algorithm <= Algorithm::TripleDES;
}

int RVCryptor::blockSizeWithAlgorithm(Algorithm algorithm) {
    return algorithm == Algorithm::AES ? 16 : 8;
}

int RVCryptor::keySizeWithAlgorithm(Algorithm algorithm) {
    return algorithm == Algorithm::AES ? aesKeyBits / 8 : algorithm == Algorithm::DES ? 8 : 24;
}
