#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The installed printers as the CUPS client library reports them (the server of CUPS_SERVER or
// the local one), with what a queue offers: papers, trays, media types, resolutions, copies and
// sides. Papers, trays and media types carry the Windows numbers that stored documents use.
// Sizes are in thousandths of an inch.
namespace CupsPrinters {

// Windows paper-source and media-type numbers the stored files carry.
enum : int {
    binUpper = 1, binLower = 2, binMiddle = 3, binManual = 4, binEnvelope = 5, binEnvManual = 6,
    binAuto = 7, binTractor = 8, binLargeCapacity = 11, binCassette = 14, binUser = 256,
    mediaStandard = 1, mediaTransparency = 2, mediaGlossy = 3, mediaUser = 256,
    paperUser = 256,
};

struct Paper
{
    QString keyword; // the queue's media keyword
    int number = 0;  // Windows paper number; from paperUser up for a size no standard paper has
    double width = 0;
    double height = 0;
    // Unprintable edges.
    double left = 0, right = 0, top = 0, bottom = 0;
    QString text; // the name the queue shows for it
};

struct Choice
{
    QString keyword;
    int number = 0;
    QString text; // the name the queue shows for it
};

// The queue names in the server's order; false when the server cannot be asked.
bool getPrinterNames(QStringList& names);
// The server's (or the user's) default queue; empty when there is none.
QString getDefaultPrinterName();
// A queue of exactly this name exists.
bool exists(const QString& name);
// Exists, is not stopped and accepts jobs.
bool isUsable(const QString& name);
// The make-and-model, which plays the driver name's part; empty when unknown.
QString getMakeAndModel(const QString& name);
// The queue is shared with other computers.
bool isShared(const QString& name);
// The device address with any password masked; empty when unknown.
QString getDeviceUri(const QString& name);
QString maskUri(const QString& uri);

// What the queue offers; false (and empty lists) when it cannot be asked.
bool getPapers(const QString& name, QList<Paper>& papers);
// The same papers in the order the queue lists them ("media-supported"), size ranges left out; a
// paper the server has no display name for is named by its listed keyword.
bool getListedPapers(const QString& name, QList<Paper>& papers);
bool getTrays(const QString& name, QList<Choice>& trays);
bool getMediaTypes(const QString& name, QList<Choice>& types);
// Dots per inch of the offered resolutions (the first value of each), default first is not implied.
QList<int> getResolutions(const QString& name);
int getDefaultResolution(const QString& name);
// The most copies one job may ask for; 1 when the queue does not say.
int getMaxCopies(const QString& name);
// The values offered for an IPP job attribute ("sides", "orientation-requested" …) and its default.
QStringList getSupported(const QString& name, const QString& attribute);
QString getDefault(const QString& name, const QString& attribute);

// The paper for a page (orientation 1 portrait, other landscape, which swaps width and height):
// the first whose width and height both lie within 100 of the page's, else the first whose
// height does and whose width is greater; 0 when none fits.
int findPaperNumberForSize(const QList<Paper>& papers, double pageWidth, double pageHeight, int orientation);

// The standard numbers, for keywords and sizes of any queue.
int paperNumberForSize(double width, double height);
int binNumberForKeyword(const QString& keyword);
int mediaNumberForKeyword(const QString& keyword);

// The options a job may carry to this queue: each key must be offered ("<key>-supported") and its
// value among the offered ones (a number within an offered range); the others are left out and
// named in dropped as "key=value".
QMap<QString, QString> filterOptions(const QString& name, const QMap<QString, QString>& options,
                                     QStringList* dropped = nullptr);

// Sends a file as one job with these options; the job id, 0 on failure (error text in lastError).
int printFile(const QString& name, const QString& path, const QString& title,
              const QMap<QString, QString>& options, QString* lastError = nullptr);
} // namespace CupsPrinters
