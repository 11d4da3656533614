#pragma once

#include "ratesdocument.h"

#include <QDate>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

class QTemporaryFile;

namespace rates {

// Why an update failed, as the program's source texts; failed() carries them translated.
inline constexpr char kNoConnection[] =
    QT_TRANSLATE_NOOP("rates::RatesUpdater", "Internetiühendus puudub!");
inline constexpr char kCannotSave[] =
    QT_TRANSLATE_NOOP("rates::RatesUpdater", "Faili ei õnnestu salvestada kõvakettale!");
inline constexpr char kBadDocument[] = QT_TRANSLATE_NOOP(
    "rates::RatesUpdater", "Eesti Panga vastus ei ole loetav valuutakursside dokument!");
inline constexpr char kBadAddress[] =
    QT_TRANSLATE_NOOP("rates::RatesUpdater", "Valuutakursside teenuse aadress on vigane!");
// The service answered, but with an error status (or a redirect it may not follow) instead of
// the document; the connection itself worked. Translated.
QString serviceErrorMessage(int httpStatus);
QString serviceRedirectMessage(int httpStatus);

// One update of the rates table: downloads the asked day's rates, falls back to today or to the
// day of the rates the service answered with, and gives up after three attempts in a row.
class RatesUpdater : public QObject {
    Q_OBJECT
public:
    explicit RatesUpdater(QObject* parent = nullptr);
    ~RatesUpdater() override;

    void setServiceBase(const QUrl& base) { m_base = base; }
    QUrl serviceBase() const { return m_base; }
    void setTempFolder(const QString& folder) { m_tempFolder = folder; }
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    // Where each request's cache-defeating number comes from; a fresh random one by default.
    void setRequestNumbers(std::function<quint32()> next) { m_requestNumber = std::move(next); }

    int attempts() const { return m_attempts; }
    bool isBusy() const { return m_reply != nullptr; }

    // Starts an update of the given day; one still running is dropped, and none of its
    // attempts, fallbacks included, are counted.
    void update(int day, int month, int year);

    static constexpr qint64 kMaxReplySize = 1024 * 1024;

signals:
    void busyChanged(bool busy);
    void cleared();
    // The update moved on to another day; the choosers follow it.
    void dateSelected(int day, int month, int year);
    void ratesReady(const QList<rates::Currency>& currencies);
    void failed(const QString& message);
    void finished();

private:
    void attempt(int day, int month, int year);
    void dropRunning();
    void onReadyRead();
    void onFinished();
    void fail(const QString& message);
    void endChain();
    void releaseFile();

    QNetworkAccessManager m_network;
    QUrl m_base;
    QString m_tempFolder;
    std::function<QDate()> m_today;
    std::function<quint32()> m_requestNumber;
    int m_attempts = 0;
    // The counter before the running chain began, restored when a new update replaces it.
    int m_chainBase = 0;
    int m_day = 0;
    int m_month = 0;
    int m_year = 0;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QTemporaryFile> m_file;
    qint64 m_received = 0;
    bool m_tooLarge = false;
    bool m_writeFailed = false;
};

} // namespace rates
