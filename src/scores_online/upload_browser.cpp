#include "scores_online/upload_browser.h"

#include <utility>

#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

const QUrl BlankPage(QStringLiteral("about:blank"));

// A script literal of `text`: JSON is valid JavaScript.
QString scriptLiteral(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString elementLookup(const QString& name)
{
    const QString literal = scriptLiteral(name);
    return QStringLiteral("(document.getElementsByName(%1)[0] || document.getElementById(%1))")
        .arg(literal);
}

} // namespace

UploadBrowser::UploadBrowser(QWidget* host) : QObject(host)
{
    // Off the record: no cookies, cache or history on disk.
    m_profile = new QWebEngineProfile(this);
    m_view = new QWebEngineView(host);
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
    m_view->setPage(new QWebEnginePage(m_profile, m_view));
    m_view->setGeometry(-4000, -4000, 640, 480);
    m_view->setVisible(false);
    m_view->setFocusPolicy(Qt::NoFocus);
    connect(m_view->page(), &QWebEnginePage::loadingChanged, this, &UploadBrowser::loadingChanged);
    connect(m_view->page(), &QWebEnginePage::titleChanged, this, &UploadBrowser::titleChanged,
            Qt::QueuedConnection);
    m_blankWait.setSingleShot(true);
    m_blankWait.setInterval(BlankPageWaitMs);
    connect(&m_blankWait, &QTimer::timeout, this, &UploadBrowser::loadWaiting);
}

UploadBrowser::~UploadBrowser()
{
    // The page goes before its profile.
    delete m_view;
}

QString UploadBrowser::title() const
{
    return m_view ? m_view->title() : QString();
}

QUrl UploadBrowser::url() const
{
    return m_view ? m_view->url() : QUrl();
}

void UploadBrowser::load(const QUrl& url)
{
    if (m_blanking) {
        // Should the blank page never say it has loaded, the load goes anyway.
        if (!m_blankWait.isActive())
            m_blankWait.start();
        m_waitingLoad = url;
        return;
    }
    if (m_view)
        m_view->load(url);
}

void UploadBrowser::stop()
{
    if (m_view)
        m_view->stop();
}

void UploadBrowser::reset()
{
    m_waitingLoad.clear();
    if (m_view) {
        m_blanking = true;
        m_view->load(BlankPage);
    }
}

void UploadBrowser::loadingChanged(const QWebEngineLoadingInfo& info)
{
    if (info.status() != QWebEngineLoadingInfo::LoadSucceededStatus
        && info.status() != QWebEngineLoadingInfo::LoadFailedStatus)
        return;
    // Only once the blank page has loaded is the browser free: a load started
    // while it still commits is dropped without a word.
    if (info.url() == BlankPage) {
        QMetaObject::invokeMethod(this, [this] { blankPageLoaded(); }, Qt::QueuedConnection);
        return;
    }
    const bool ok = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
    QMetaObject::invokeMethod(this, [this, ok] { Q_EMIT pageLoadEnded(ok); },
                              Qt::QueuedConnection);
}

void UploadBrowser::blankPageLoaded()
{
    loadWaiting();
    Q_EMIT blankLoaded();
}

void UploadBrowser::loadWaiting()
{
    m_blankWait.stop();
    m_blanking = false;
    if (!m_waitingLoad.isEmpty())
        load(std::exchange(m_waitingLoad, QUrl()));
}

void UploadBrowser::runScript(const QString& script, void (UploadBrowser::*answer)(bool))
{
    if (!m_view)
        return;
    QPointer<UploadBrowser> self(this);
    m_view->page()->runJavaScript(script, [self, answer](const QVariant& result) {
        if (!self)
            return;
        const bool found = result.toBool();
        QMetaObject::invokeMethod(
            self.data(), [self, answer, found] { if (self) Q_EMIT(self.data()->*answer)(found); },
            Qt::QueuedConnection);
    });
}

void UploadBrowser::setElementValue(const QString& name, const QString& value)
{
    // The element is hidden first: laying out megabytes of records in a text
    // box nobody sees takes the page far longer than sending them.
    runScript(QStringLiteral("(function(){var e=%1;if(!e)return false;"
                             "e.style.display='none';e.value=%2;return true;})()")
                  .arg(elementLookup(name), scriptLiteral(value)),
              &UploadBrowser::elementValueSet);
}

void UploadBrowser::clickElement(const QString& name)
{
    runScript(QStringLiteral("(function(){var e=%1;if(!e)return false;e.click();return true;})()")
                  .arg(elementLookup(name)),
              &UploadBrowser::elementClicked);
}

void UploadBrowser::readBodyHtml(qsizetype maxLength)
{
    if (!m_view)
        return;
    QPointer<UploadBrowser> self(this);
    // Cut in the page, so that no more than that comes over to the game.
    m_view->page()->runJavaScript(
        QStringLiteral("(document.body ? document.body.innerHTML : '').slice(0, %1)").arg(maxLength),
        [self](const QVariant& result) {
            if (!self)
                return;
            const QString html = result.toString();
            QMetaObject::invokeMethod(
                self.data(), [self, html] { if (self) Q_EMIT self->bodyHtmlRead(html); },
                Qt::QueuedConnection);
        });
}
