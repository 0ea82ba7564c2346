#include "http/tls_context.h"

#include <QFile>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

namespace {

// Asio takes OpenSSL's error off its queue into `ec`; what is left there is
// dropped.
QString sslReason(const boost::system::error_code& ec)
{
    ERR_clear_error();
    return QString::fromStdString(ec.message());
}

bool isOtherKey(const boost::system::error_code& ec)
{
    return ec.category() == restinio::asio_ns::error::get_ssl_category()
        && ERR_GET_REASON(static_cast<unsigned long>(ec.value())) == X509_R_KEY_VALUES_MISMATCH;
}

} // namespace

std::optional<restinio::asio_ns::ssl::context> LoadTlsContext(const QString& certFile, const QString& keyFile,
                                                              QString* error)
{
    namespace ssl = restinio::asio_ns::ssl;
    for (const QString& file : {certFile, keyFile}) {
        QFile readable(file);
        if (!readable.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1: %2").arg(file, readable.errorString());
            return std::nullopt;
        }
    }
    ssl::context context(ssl::context::tls_server);
    boost::system::error_code ec;
    context.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3
                            | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use,
                        ec);
    if (ec) {
        *error = QStringLiteral("cannot set up TLS: %1").arg(sslReason(ec));
        return std::nullopt;
    }
    // A key with a pass phrase is refused, never asked for on a terminal.
    context.set_password_callback([](std::size_t, ssl::context::password_purpose) { return std::string(); }, ec);
    if (context.use_certificate_chain_file(QFile::encodeName(certFile).toStdString(), ec); ec) {
        *error = QStringLiteral("--tls-cert %1: not a PEM certificate chain (%2)").arg(certFile, sslReason(ec));
        return std::nullopt;
    }
    // A readable key of another certificate fails here too, with its own reason.
    if (context.use_private_key_file(QFile::encodeName(keyFile).toStdString(), ssl::context::pem, ec); ec) {
        *error = (isOtherKey(ec) ? QStringLiteral("--tls-key %1 is not the key of the certificate in %2 (%3)")
                                 .arg(keyFile, certFile, sslReason(ec))
                           : QStringLiteral("--tls-key %1: not a PEM private key without a pass phrase (%2)")
                                 .arg(keyFile, sslReason(ec)));
        return std::nullopt;
    }
    if (SSL_CTX_check_private_key(context.native_handle()) != 1) {
        ERR_clear_error();
        *error = QStringLiteral("--tls-key %1 is not the key of the certificate in %2").arg(keyFile, certFile);
        return std::nullopt;
    }
    return context;
}
