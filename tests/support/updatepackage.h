#pragma once

#include "platform/rootpath.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

// Application packages for the update tests: a tar whose "home/root/LUMOReader" is a shell script that
// leaves a trace and answers "-f" with a given text, and a key pair that signs packages.
namespace readertest {

// Where a package's program leaves a trace when it runs.
inline QString updateRanMarker()
{
    return platform::resolvePath(QStringLiteral("/tmp/selftest-ran"));
}

// Writes the package to packageFile (a real path) and returns its bytes, or empty when tar failed.
// extraMembers (tar -P keeps them as given) are added from the staging folder, which also holds
// "outside.txt"; fillerBytes adds a member of that size to make the package span several pieces.
inline QByteArray makeUpdatePackage(const QString &packageFile, const QString &answer,
                                    const QStringList &extraMembers = {}, int fillerBytes = 0)
{
    const QString staging = platform::resolvePath(QStringLiteral("/tmp/staging"));
    QDir(staging).removeRecursively();
    QDir().mkpath(staging + QStringLiteral("/home/root"));
    QFile program(staging + QStringLiteral("/home/root/LUMOReader"));
    if (!program.open(QIODevice::WriteOnly))
        return {};
    program.write(
        QStringLiteral("#!/bin/sh\n: > '%1'\n[ \"$1\" = -f ] && echo %2\n").arg(updateRanMarker(), answer).toUtf8());
    program.close();
    program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
    if (fillerBytes > 0) {
        QFile filler(staging + QStringLiteral("/home/root/filler.bin"));
        if (!filler.open(QIODevice::WriteOnly))
            return {};
        QByteArray bytes(fillerBytes, '\0');
        for (int i = 0; i < fillerBytes; ++i)
            bytes[i] = char((i * 131 + 7) & 0xFF);
        filler.write(bytes);
    }
    QFile outside(platform::resolvePath(QStringLiteral("/tmp/outside.txt")));
    if (outside.open(QIODevice::WriteOnly))
        outside.write("x");
    outside.close();

    QDir().mkpath(QFileInfo(packageFile).path());
    QFile::remove(packageFile);
    QStringList arguments{QStringLiteral("-cPf"), packageFile, QStringLiteral("-C"), staging, QStringLiteral("home")};
    arguments += extraMembers;
    if (QProcess::execute(QStringLiteral("tar"), arguments) != 0)
        return {};
    QFile file(packageFile);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An EC P-256 key pair; the public half in PEM as the "UPDATE/PUBLICKEY" setting takes it.
struct UpdateKeyPair
{
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                            &EVP_PKEY_free};

    QByteArray publicPem() const
    {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PUBKEY(bio.get(), key.get());
        char *data = nullptr;
        const long len = BIO_get_mem_data(bio.get(), &data);
        return QByteArray(data, int(len));
    }
    QByteArray sign(const QByteArray &bytes) const
    {
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        size_t len = 0;
        if (EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1 ||
            EVP_DigestSign(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char *>(bytes.constData()),
                           size_t(bytes.size())) != 1)
            return {};
        QByteArray signature(int(len), '\0');
        if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(signature.data()), &len,
                           reinterpret_cast<const unsigned char *>(bytes.constData()), size_t(bytes.size())) != 1)
            return {};
        signature.resize(int(len));
        return signature;
    }
};

} // namespace readertest
