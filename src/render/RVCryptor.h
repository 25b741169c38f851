#pragma once

#include <QString>

#include <map>
#include <optional>

/// Reads and writes the shader pack: named texts, each enciphered in CBC mode and stored as Base64.
/// Every failure is logged and gives nothing. Reading is safe on any thread; there is one writer at a time.
class RVCryptor {
public:
    enum class Algorithm { AES, DES, TripleDES };

    /// The first entry of that name.
    static std::optional<QString> decryptFromFile(const QString& packPath, const QString& entryName,
                                                  Algorithm algorithm, const QString& key);
    static std::optional<QString> decryptWithText(const std::optional<QString>& base64, Algorithm algorithm,
                                                  const QString& key);
    static std::optional<QString> encryptWithText(const std::optional<QString>& text, Algorithm algorithm,
                                                  const QString& key);

    /// Adds a UTF-8 file to the pending entries, under its file name.
    static bool encryptAddFile(const QString& path, Algorithm algorithm, const QString& key);
    /// Writes the pending entries as a pack and drops them.
    static bool encryptCommit(const QString& packPath);
    /// The pending entries: Base64 bodies by name.
    static std::map<QString, QString>& encryptFiles();
    static void releaseEncryptFiles();

    /// Bits; rounded up to 128, 192 or 256.
    static void setAESKeySize(int bits);
    static int AESKeySize();

    static bool isSupportAlgorithm(Algorithm algorithm);
    /// Bytes, of a supported algorithm.
    static int blockSizeWithAlgorithm(Algorithm algorithm);
    static int keySizeWithAlgorithm(Algorithm algorithm);
};
