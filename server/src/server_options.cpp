#include "server_options.h"

#include "http/upload_rate_limit.h"

#include <QCommandLineParser>

bool ParseListenAddress(const QString& text, QString* host, quint16* port)
{
    qsizetype colon = -1;
    QString hostPart;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0 || close + 1 >= text.size() || text[close + 1] != QLatin1Char(':'))
            return false;
        hostPart = text.mid(1, close - 1);
        colon = close + 1;
    } else {
        colon = text.lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            return false;
        hostPart = text.left(colon);
        if (hostPart.contains(QLatin1Char(':')))
            return false;  // an IPv6 address needs brackets
    }
    if (hostPart.isEmpty())
        return false;
    const QString portPart = text.mid(colon + 1);
    bool ok = false;
    const uint value = portPart.toUInt(&ok);
    if (!ok || value > 65535 || portPart.startsWith(QLatin1Char('+')))
        return false;
    *host = hostPart;
    *port = quint16(value);
    return true;
}

namespace {

bool positiveNumber(const QString& text, qint64 max, qint64* value)
{
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (!ok || n < 1 || n > max)
        return false;
    *value = n;
    return true;
}

} // namespace

ParsedOptions ParseServerOptions(const QStringList& arguments, const QString& defaultSqlitePath,
                                 const QString& environmentPassword)
{
    ParsedOptions result;
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Quintara score server: serves the online high-score tables and takes score uploads.\n"
        "The PostgreSQL password may also come from the PGPASSWORD environment variable.\n"
        "\n"
        "Commands on the same database, each with its own --help:\n"
        "  quintara-server admin [--database URL] COMMAND ...   moderation: a player's scores, hiding and\n"
        "      showing again a score or a player (with a reason), the moderation log\n"
        "  quintara-server backup [--database URL] --to FILE   a copy of a SQLite database while it is in use"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption listen(
        QStringLiteral("listen"),
        QStringLiteral("Address to listen on, HOST:PORT or [IPv6]:PORT; port 0 picks a free port "
                       "(default %1).").arg(QLatin1String(ServerOptions::DefaultListen)),
        QStringLiteral("HOST:PORT"), QLatin1String(ServerOptions::DefaultListen));
    const QCommandLineOption database(
        QStringLiteral("database"),
        QStringLiteral("sqlite:PATH or postgresql://user:password@host:port/dbname "
                       "(default sqlite:%1).").arg(defaultSqlitePath),
        QStringLiteral("URL"), QStringLiteral("sqlite:"));
    const QCommandLineOption maxUpload(
        QStringLiteral("max-upload-bytes"),
        QStringLiteral("Largest request body taken; larger uploads get 413 (default %1).")
            .arg(ServerOptions::DefaultMaxUploadBytes),
        QStringLiteral("N"), QString::number(ServerOptions::DefaultMaxUploadBytes));
    const QCommandLineOption idle(
        QStringLiteral("read-timeout"),
        QStringLiteral("Seconds a client has to send a whole request; a connection that sends "
                       "nothing for that long is dropped (default %1).")
            .arg(ServerOptions::DefaultReadSeconds),
        QStringLiteral("SECONDS"), QString::number(ServerOptions::DefaultReadSeconds));
    const QCommandLineOption maxConnections(
        QStringLiteral("max-connections"),
        QStringLiteral("Connections served at once; more wait to be accepted (default %1).")
            .arg(ServerOptions::DefaultMaxConnections),
        QStringLiteral("N"), QString::number(ServerOptions::DefaultMaxConnections));
    const QCommandLineOption refresh(
        QStringLiteral("refresh-seconds"),
        QStringLiteral("How often to look for scores stored by other server processes sharing "
                       "the database (default %1).").arg(ServerOptions::DefaultRefreshSeconds),
        QStringLiteral("SECONDS"), QString::number(ServerOptions::DefaultRefreshSeconds));
    const QCommandLineOption uploadRate(
        QStringLiteral("upload-rate"),
        QStringLiteral("Uploads one client may send per minute; more get 429 with the seconds to wait "
                       "(default %1; 0: no limit).").arg(ServerOptions::DefaultUploadsPerMinute),
        QStringLiteral("N"), QString::number(ServerOptions::DefaultUploadsPerMinute));
    const QCommandLineOption uploadBurst(
        QStringLiteral("upload-burst"),
        QStringLiteral("Uploads one client may send at once before the rate applies (default %1).")
            .arg(ServerOptions::DefaultUploadBurst),
        QStringLiteral("N"), QString::number(ServerOptions::DefaultUploadBurst));
    const QCommandLineOption trustedProxy(
        QStringLiteral("trusted-proxy"),
        QStringLiteral("Address of a reverse proxy in front of the server: for connections from it, the "
                       "client is the last address of X-Forwarded-For."),
        QStringLiteral("ADDR"));
    const QCommandLineOption tlsCert(
        QStringLiteral("tls-cert"),
        QStringLiteral("Serve HTTPS with this certificate: a PEM file, the certificate first, then the "
                       "chain up to a trusted root. Needs --tls-key."),
        QStringLiteral("FILE"));
    const QCommandLineOption tlsKey(
        QStringLiteral("tls-key"),
        QStringLiteral("The private key of --tls-cert, a PEM file without a pass phrase."),
        QStringLiteral("FILE"));
    parser.addOptions({listen, database, maxUpload, idle, maxConnections, refresh, uploadRate, uploadBurst,
                       trustedProxy, tlsCert, tlsKey});

    auto failWith = [&result](const QString& text) {
        result.error = text;
        result.exitCode = 2;
        return result;
    };
    if (!parser.parse(arguments))
        return failWith(parser.errorText());
    if (parser.isSet(helpOption)) {
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(versionOption)) {
        result.output = QStringLiteral("quintara-server %1\n").arg(QLatin1String(QUINTARA_VERSION));
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return failWith(QStringLiteral("unexpected argument: %1").arg(parser.positionalArguments().first()));

    ServerOptions options;
    if (!ParseListenAddress(parser.value(listen), &options.host, &options.port))
        return failWith(QStringLiteral("--listen wants HOST:PORT, got \"%1\"").arg(parser.value(listen)));
    QString error;
    const std::optional<DatabaseUrl> url =
        DatabaseUrl::parse(parser.value(database), defaultSqlitePath, environmentPassword, &error);
    if (!url)
        return failWith(QStringLiteral("--database: %1").arg(error));
    options.database = *url;
    qint64 number = 0;
    if (!positiveNumber(parser.value(maxUpload), qint64(1) << 40, &number))
        return failWith(QStringLiteral("--max-upload-bytes wants a whole number of bytes from 1"));
    options.maxUploadBytes = std::uint64_t(number);
    if (!positiveNumber(parser.value(idle), 3600, &number))
        return failWith(QStringLiteral("--read-timeout wants seconds from 1 to 3600"));
    options.readSeconds = int(number);
    if (!positiveNumber(parser.value(maxConnections), 1000000, &number))
        return failWith(QStringLiteral("--max-connections wants a number from 1"));
    options.maxConnections = int(number);
    if (!positiveNumber(parser.value(refresh), 86400, &number))
        return failWith(QStringLiteral("--refresh-seconds wants seconds from 1"));
    options.refreshSeconds = int(number);
    bool ok = false;
    const int rate = parser.value(uploadRate).toInt(&ok);
    if (!ok || rate < 0 || rate > 1000000)
        return failWith(QStringLiteral("--upload-rate wants uploads per minute from 0 (no limit)"));
    options.uploadsPerMinute = rate;
    if (!positiveNumber(parser.value(uploadBurst), 1000000, &number))
        return failWith(QStringLiteral("--upload-burst wants a number from 1"));
    options.uploadBurst = int(number);
    if (parser.isSet(trustedProxy)) {
        const std::optional<std::string> address = CanonicalAddress(parser.value(trustedProxy).toStdString());
        if (!address)
            return failWith(QStringLiteral("--trusted-proxy wants an IP address, got \"%1\"").arg(parser.value(trustedProxy)));
        options.trustedProxy = QString::fromStdString(*address);
    }
    if (parser.isSet(tlsCert) != parser.isSet(tlsKey))
        return failWith(QStringLiteral("--tls-cert and --tls-key go together"));
    if (parser.isSet(tlsCert)) {
        options.tlsCertFile = parser.value(tlsCert);
        options.tlsKeyFile = parser.value(tlsKey);
        if (options.tlsCertFile.isEmpty() || options.tlsKeyFile.isEmpty())
            return failWith(QStringLiteral("--tls-cert and --tls-key want a file each"));
    }
    result.options = options;
    return result;
}
