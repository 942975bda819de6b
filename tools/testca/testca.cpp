/*
 * Builds a throwaway certificate authority and a server certificate in memory with OpenSSL, then
 * writes them as PEM files. makeTestCa() makes both keys, the self-signed CA certificate and the
 * server certificate signed with the CA's key, and writes the files last. The CA's key is never
 * written, so nothing more can be signed with it once the call returns.
 */
#include "testca.h"

#include <QDir>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

namespace {

constexpr long kValidBeforeSeconds = 24L * 3600L;
// Counted from now, not from the start of validity: 10 * 86400 puts the end 864000 seconds ahead,
// and the whole span is eleven days.
constexpr long kValidDays = 10;
constexpr long kSecondsPerDay = 24L * 3600L;

struct Free
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
    void operator()(X509 *cert) const { X509_free(cert); }
    void operator()(BIO *bio) const { BIO_free(bio); }
};
template <typename T> using Owned = std::unique_ptr<T, Free>;

Owned<EVP_PKEY> newKey()
{
    return Owned<EVP_PKEY>(EVP_EC_gen("P-256"));
}

// `value` uses OpenSSL's configuration syntax, without a configuration behind it to look up
// sections. X509_add_ext() stores a copy, so the extension made here is freed either way.
bool addExtension(X509 *cert, X509 *issuer, int nid, const char *value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION *extension = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!extension)
        return false;
    const bool added = X509_add_ext(cert, extension, -1) == 1;
    X509_EXTENSION_free(extension);
    return added;
}

// A certificate for `commonName` and `key`, signed by issuerKey (self-signed when issuer is null).
Owned<X509> newCertificate(const char *commonName, long serial, EVP_PKEY *key, X509 *issuer, EVP_PKEY *issuerKey,
                           bool ca, const char *altNames = nullptr)
{
    Owned<X509> cert(X509_new());
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    if (!cert || X509_set_version(cert.get(), 2) != 1)
        return nullptr;
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -kValidBeforeSeconds);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), kValidDays * kSecondsPerDay);
    X509_set_pubkey(cert.get(), key);
    // Points into the certificate, so the entry is added in place. It must be there before the
    // issuer is set, because a self-signed certificate copies this name.
    X509_NAME *name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>(commonName), -1, -1,
                               0);
    X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
    X509 *signer = issuer ? issuer : cert.get();
    bool ok = addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    if (ca) {
        ok = ok && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE") &&
             addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        // "keyid" copies the issuer's subject key identifier, which is why the CA gets one too.
        // `altNames` may stay null only for a CA.
        ok = ok && addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
             addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid") &&
             addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature") &&
             addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
             addExtension(cert.get(), signer, NID_subject_alt_name, altNames);
    }
    // Signing comes last because the signature covers the fields and extensions set above.
    if (!ok || X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) <= 0)
        return nullptr;
    return cert;
}

bool writeCertificate(const QString &path, X509 *cert)
{
    Owned<BIO> bio(BIO_new_file(QFile::encodeName(path).constData(), "w"));
    return bio && PEM_write_bio_X509(bio.get(), cert) == 1;
}

bool writeKey(const QString &path, EVP_PKEY *key)
{
    Owned<BIO> bio(BIO_new_file(QFile::encodeName(path).constData(), "w"));
    return bio && PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
}

} // namespace

TestCaFiles makeTestCa(const QString &folder, const QString &serverName)
{
    const QByteArray name = serverName.toUtf8();
    // For a server name "reader" this gives "DNS:reader" with no IP entry, so a client that checks
    // the name cannot connect by address.
    const QByteArray altNames =
        serverName == QLatin1String("localhost") ? QByteArray("DNS:localhost,IP:127.0.0.1") : "DNS:" + name;
    if (!QDir().mkpath(folder))
        return {};
    const QDir dir(folder);
    Owned<EVP_PKEY> caKey = newKey();
    Owned<EVP_PKEY> serverKey = newKey();
    if (!caKey || !serverKey)
        return {};
    Owned<X509> caCert = newCertificate("lumoreader test CA", 1, caKey.get(), nullptr, nullptr, true);
    if (!caCert)
        return {};
    Owned<X509> serverCert =
        newCertificate(name.constData(), 2, serverKey.get(), caCert.get(), caKey.get(), false, altNames.constData());
    if (!serverCert)
        return {};
    TestCaFiles files;
    files.caCertificate = dir.filePath(QStringLiteral("ca.pem"));
    files.serverCertificate = dir.filePath(QStringLiteral("server.pem"));
    files.serverKey = dir.filePath(QStringLiteral("server.key"));
    // A failed write can leave earlier files in the folder; the empty result tells the caller not
    // to use them.
    if (!writeCertificate(files.caCertificate, caCert.get()) ||
        !writeCertificate(files.serverCertificate, serverCert.get()) || !writeKey(files.serverKey, serverKey.get()))
        return {};
    QFile::setPermissions(files.serverKey, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return files;
}
