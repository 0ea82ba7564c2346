#pragma once

// The hidden browser of the score upload: a web view kept out of sight that
// loads the server's upload page, fills and clicks its elements and reads the
// page that follows. Every answer comes as a signal from the event loop, never
// from inside the web engine's own callbacks, so handlers may show message
// boxes. Nothing here waits.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

class QWebEngineLoadingInfo;
class QWebEngineProfile;
class QWidget;

class UploadBrowser : public QObject
{
    Q_OBJECT

public:
    // The view ("WebBrowser1") is a hidden child of `host`, placed outside
    // its visible area. It uses a profile of its own that keeps nothing on disk.
    explicit UploadBrowser(QWidget* host);
    ~UploadBrowser() override;

    QWebEngineView* view() const { return m_view; }
    QString title() const;
    QUrl url() const;

    void load(const QUrl& url);
    void stop();
    // Navigates to a blank page, so that the next load starts from another title.
    void reset();

    // Sets the value of the element named (or with the id) `name`; answers
    // with elementValueSet(found).
    void setElementValue(const QString& name, const QString& value);
    // Clicks the element named (or with the id) `name`; answers with elementClicked(found).
    void clickElement(const QString& name);
    // Answers with bodyHtmlRead(the HTML inside the document's body, its
    // first `maxLength` characters only).
    void readBodyHtml(qsizetype maxLength);

Q_SIGNALS:
    // A load other than that of the blank page has ended, loaded or failed;
    // title() is the title it ended with.
    void pageLoadEnded(bool ok);
    // The browser shows the blank page of reset(): every load before it is over.
    void blankLoaded();
    // The page's title has changed, perhaps long before its load ends.
    void titleChanged(const QString& title);
    void elementValueSet(bool found);
    void elementClicked(bool found);
    void bodyHtmlRead(const QString& html);

private:
    void loadingChanged(const QWebEngineLoadingInfo& info);
    void blankPageLoaded();
    void loadWaiting();
    void runScript(const QString& script, void (UploadBrowser::*answer)(bool));

    QWebEngineProfile* m_profile = nullptr;
    QPointer<QWebEngineView> m_view;
    // reset() has sent the browser to the blank page and it has not loaded yet;
    // a load asked for meanwhile waits for it (Chromium would drop it).
    bool m_blanking = false;
    static constexpr int BlankPageWaitMs = 2000;
    QUrl m_waitingLoad;
    // Sends the waiting load should the blank page never say it has loaded.
    QTimer m_blankWait;
};
