/*
 * Answers questions about print queues and sends files to them through the CUPS library. Most
 * questions open a Queue by its exact name, which fetches the destination at once and its detailed
 * information only when needed, and frees both at the end; nothing is kept between calls. Papers,
 * trays and media types get numbers: a standard one where a table or page size knows it, else one
 * counted up from a user range. A question about a queue that cannot be read gets an empty or
 * neutral answer.
 */
#include "platform/CupsPrinters.h"

#include <QPageSize>
#include <QSizeF>
#include <QUrl>

#include "platform/CupsClient.h"

#include <cmath>
#include <memory>

namespace CupsPrinters {
namespace {

// Reached only once CupsClient::get() has answered: a list or queue that could not be read has no
// entries, so nothing further is asked of the library.
const CupsClient& cups() { return *CupsClient::get(); }

// Owns the array that cupsGetDests2 allocates. It can hold saved instances of a queue beside the
// queue itself, which readers tell apart by the instance field. Copying is barred because two
// owners would free the array twice.
struct Dests
{
    cups_dest_t* list = nullptr;
    int count = 0;
    Dests()
    {
        if (CupsClient::get())
            count = cups().cupsGetDests2(CUPS_HTTP_DEFAULT, &list);
    }
    ~Dests()
    {
        if (CupsClient::get())
            cups().cupsFreeDests(count, list);
    }
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;
};

// One queue with its detailed information, read once per question.
struct Queue
{
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
    explicit Queue(const QString& name)
    {
        if (name.isEmpty() || !CupsClient::get())
            return;
        const QByteArray n = name.toUtf8();
        dest = cups().cupsGetNamedDest(CUPS_HTTP_DEFAULT, n.constData(), nullptr);
        // cupsGetNamedDest also answers for a name that differs in letter case: names compare exactly.
        if (dest && QString::fromUtf8(dest->name) != name) {
            // Freed and set to null at once: the destructor must not free it again, and a null
            // dest is how the methods know that the queue was not found.
            cups().cupsFreeDests(1, dest);
            dest = nullptr;
        }
    }
    ~Queue()
    {
        if (info)
            cups().cupsFreeDestInfo(info);
        if (dest)
            cups().cupsFreeDests(1, dest);
    }
    Queue(const Queue&) = delete;
    Queue& operator=(const Queue&) = delete;
    // Fetches the information at first need and keeps it as long as the Queue lives; a failed
    // fetch is tried again at the next call. Code that uses info must have had true from here.
    bool withInfo()
    {
        if (!dest)
            return false;
        if (!info)
            info = cups().cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
        return info != nullptr;
    }
    // Reads the options that came with the destination, so the detailed information is not
    // fetched. A missing option and a missing queue both give an empty text.
    QString option(const char* key) const
    {
        const char* v = dest ? cups().cupsGetOption(key, dest->num_options, dest->options) : nullptr;
        return v ? QString::fromUtf8(v) : QString();
    }
    // Turns an attribute's values into texts according to their IPP type: a resolution into
    // horizontal dots per inch, a range into "lower-upper", a number into digits, a string as it
    // stands. getMaxCopies and filterOptions take the range form apart again, so it must stay as
    // it is.
    QStringList supported(const char* attribute)
    {
        QStringList values;
        if (!withInfo())
            return values;
        // The attribute belongs to info and is not freed here; null, for an attribute the queue
        // lacks, ends the loop at once.
        ipp_attribute_t* a = cups().cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, attribute);
        for (int i = 0; a && i < cups().ippGetCount(a); ++i) {
            if (cups().ippGetValueTag(a) == IPP_TAG_RESOLUTION) {
                ipp_res_t units;
                int y = 0;
                const int x = cups().ippGetResolution(a, i, &y, &units);
                // Dots per centimetre become dots per inch: 118 gives 299.72, rounded to 300.
                values << QString::number(units == IPP_RES_PER_CM ? int(std::lround(x * 2.54)) : x);
            } else if (cups().ippGetValueTag(a) == IPP_TAG_RANGE) {
                int upper = 0;
                const int lower = cups().ippGetRange(a, i, &upper);
                values << QStringLiteral("%1-%2").arg(lower).arg(upper);
            } else if (cups().ippGetValueTag(a) == IPP_TAG_ENUM || cups().ippGetValueTag(a) == IPP_TAG_INTEGER) {
                values << QString::number(cups().ippGetInteger(a, i));
            } else if (const char* s = cups().ippGetString(a, i, nullptr)) {
                values << QString::fromUtf8(s);
            }
        }
        return values;
    }
};

// CUPS measures in hundredths of a millimetre, and a mil is 2.54 of them: A4's width of 21000
// becomes about 8267.7.
double hundredthsMmToMils(int v) { return v / 2.54; }

// Numbers for a queue's keywords: the standard ones from the table, the others from the user
// range in the queue's order, so that the same queue gives the same numbers.
QList<Choice> numbered(Queue& q, const char* option, int (*standard)(const QString&), int userBase)
{
    QList<Choice> list;
    int next = userBase;
    for (const QString& k : q.supported(option)) {
        // Zero means that no standard number is known. Only such keywords use up a user number:
        // the first gets userBase, the second userBase + 1, whatever standard ones stand between
        // them.
        int number = standard(k);
        if (number == 0)
            number = next++;
        // The answer may point into the value handed in, so the value must outlive it.
        const QByteArray value = k.toUtf8();
        // q.info is set by now: this body runs only when supported returned values, which needs
        // the information.
        const char* text = cups().cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, q.dest, q.info, option, value.constData());
        list.append({k, number, text && *text ? QString::fromUtf8(text) : k});
    }
    return list;
}

} // namespace

bool getPrinterNames(QStringList& names)
{
    names.clear();
    if (!CupsClient::get())
        return false;
    Dests dests;
    // An empty list may be a failure or simply a system without printers. CUPS reports the latter
    // as not found, which counts as success with no names. The error must be read before another
    // CUPS request replaces it.
    if (dests.count == 0 && cups().cupsLastError() >= IPP_STATUS_ERROR_BAD_REQUEST
        && cups().cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND)
        return false;
    for (int i = 0; i < dests.count; ++i) {
        // An instance carries its queue's name and would list it twice.
        if (!dests.list[i].instance)
            names << QString::fromUtf8(dests.list[i].name);
    }
    return true;
}

QString getDefaultPrinterName()
{
    Dests dests;
    for (int i = 0; i < dests.count; ++i) {
        // A default that is set on an instance does not count; the answer is then empty.
        if (dests.list[i].is_default && !dests.list[i].instance)
            return QString::fromUtf8(dests.list[i].name);
    }
    return {};
}

bool exists(const QString& name) { return Queue(name).dest != nullptr; }

// An option that the queue does not report reads as empty text and does not count against it.
bool isUsable(const QString& name)
{
    Queue q(name);
    if (!q.dest)
        return false;
    // 5 is stopped; a queue that rejects jobs cannot print either.
    return q.option("printer-state") != QLatin1String("5")
           && q.option("printer-is-accepting-jobs") != QLatin1String("false");
}

QString getMakeAndModel(const QString& name) { return Queue(name).option("printer-make-and-model"); }

bool isShared(const QString& name) { return Queue(name).option("printer-is-shared") == QLatin1String("true"); }

QString getDeviceUri(const QString& name) { return maskUri(Queue(name).option("device-uri")); }

// Replaces only the password and leaves user, host and path readable. A text without a password is
// returned as it stands, not rebuilt by QUrl.
QString maskUri(const QString& uri)
{
    QUrl url(uri);
    if (!url.isValid() || url.password().isEmpty())
        return uri;
    url.setPassword(QStringLiteral("*****"));
    return url.toString();
}

bool getPapers(const QString& name, QList<Paper>& papers)
{
    papers.clear();
    Queue q(name);
    if (!q.withInfo())
        return false;
    // Count and index must be asked with the same flags (0 here), because the flags choose the
    // list that the index counts in.
    const int count = cups().cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, q.dest, q.info, 0);
    int next = paperUser;
    for (int i = 0; i < count; ++i) {
        cups_size_t size{};
        // A paper that cannot be read is left out and uses up no number.
        if (!cups().cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, q.dest, q.info, i, 0, &size))
            continue;
        Paper p;
        p.keyword = QString::fromUtf8(size.media);
        p.width = hundredthsMmToMils(size.width);
        p.height = hundredthsMmToMils(size.length);
        p.left = hundredthsMmToMils(size.left);
        p.right = hundredthsMmToMils(size.right);
        p.top = hundredthsMmToMils(size.top);
        p.bottom = hundredthsMmToMils(size.bottom);
        const char* text = cups().cupsLocalizeDestMedia(CUPS_HTTP_DEFAULT, q.dest, q.info, 0, &size);
        p.text = text && *text ? QString::fromUtf8(text) : p.keyword;
        // Sizes without a standard number count up from paperUser in the queue's order, so such a
        // number has meaning only together with this queue's list.
        p.number = paperNumberForSize(p.width, p.height);
        if (p.number == 0)
            p.number = next++;
        papers.append(p);
    }
    return true;
}

// Puts the papers of getPapers into the order of the queue's own "media" list. Each listed keyword
// claims at most one paper not yet taken, by keyword first and by size second; the unclaimed
// follow at the end, so none is lost or doubled. Numbers stay as getPapers gave them.
bool getListedPapers(const QString& name, QList<Paper>& papers)
{
    papers.clear();
    QList<Paper> all;
    if (!getPapers(name, all))
        return false;
    QList<bool> taken(all.size(), false);
    const auto take = [&](qsizetype i, const QString& listed) {
        taken[i] = true;
        Paper p = all[i];
        // A text equal to the keyword means that CUPS had no localized name; the listed keyword
        // then serves as the text.
        if (p.text == p.keyword)
            p.text = listed;
        papers.append(p);
    };
    Queue q(name);
    for (const QString& listed : q.supported("media")) {
        // Size ranges ("custom_min_…", "custom_max_…") are no paper.
        if (listed.startsWith(QLatin1String("custom_min_")) || listed.startsWith(QLatin1String("custom_max_")))
            continue;
        // The server's name may carry a variant ("…_borderless") after the listed keyword.
        qsizetype found = -1;
        for (qsizetype i = 0; i < all.size() && found < 0; ++i) {
            // The underscore makes the prefix end at a whole part of the name: "iso_a4_210x297mm"
            // claims "iso_a4_210x297mm_borderless", but not a name whose last part merely goes on.
            if (!taken[i] && (all[i].keyword == listed || all[i].keyword.startsWith(listed + QLatin1Char('_'))))
                found = i;
        }
        if (found < 0) {
            const QByteArray key = listed.toUtf8();
            // Second try, for a paper that the server names differently: the standard size behind
            // the listed keyword is compared. Rounding both sides to whole mils keeps tiny
            // floating-point differences from spoiling the match.
            if (const pwg_media_t* m = cups().pwgMediaForPWG(key.constData())) {
                for (qsizetype i = 0; i < all.size() && found < 0; ++i) {
                    if (!taken[i] && std::lround(all[i].width) == std::lround(hundredthsMmToMils(m->width))
                        && std::lround(all[i].height) == std::lround(hundredthsMmToMils(m->length)))
                        found = i;
                }
            }
        }
        if (found >= 0)
            take(found, listed);
    }
    // Whatever the list did not name keeps the server's order after it.
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (!taken[i])
            take(i, all[i].keyword);
    }
    return true;
}

bool getTrays(const QString& name, QList<Choice>& trays)
{
    Queue q(name);
    trays = numbered(q, "media-source", binNumberForKeyword, binUser);
    // Must come after numbered, which fetches info on the way. A readable queue that lists no
    // trays thus gives true with an empty list; getMediaTypes works alike.
    return q.info != nullptr;
}

bool getMediaTypes(const QString& name, QList<Choice>& types)
{
    Queue q(name);
    types = numbered(q, "media-type", mediaNumberForKeyword, mediaUser);
    return q.info != nullptr;
}

QList<int> getResolutions(const QString& name)
{
    QList<int> list;
    for (const QString& v : Queue(name).supported("printer-resolution"))
        list << v.toInt();
    return list;
}

// 0 stands for no known default: no queue information, no such attribute, or one that is not a
// resolution.
int getDefaultResolution(const QString& name)
{
    Queue q(name);
    if (!q.withInfo())
        return 0;
    ipp_attribute_t* a = cups().cupsFindDestDefault(CUPS_HTTP_DEFAULT, q.dest, q.info, "printer-resolution");
    if (!a || cups().ippGetValueTag(a) != IPP_TAG_RESOLUTION)
        return 0;
    ipp_res_t units;
    int y = 0;
    const int x = cups().ippGetResolution(a, 0, &y, &units);
    return units == IPP_RES_PER_CM ? int(std::lround(x * 2.54)) : x;
}

int getMaxCopies(const QString& name)
{
    const QStringList ranges = Queue(name).supported("copies");
    if (ranges.isEmpty())
        return 1;
    // "1-99" gives 99. A value without a dash has no second section and reads as 0, which the next
    // line lifts to 1.
    const int upper = ranges.first().section(QLatin1Char('-'), 1, 1).toInt();
    return std::max(upper, 1);
}

QStringList getSupported(const QString& name, const QString& attribute)
{
    return Queue(name).supported(attribute.toUtf8().constData());
}

QString getDefault(const QString& name, const QString& attribute)
{
    Queue q(name);
    if (!q.withInfo())
        return {};
    ipp_attribute_t* a = cups().cupsFindDestDefault(CUPS_HTTP_DEFAULT, q.dest, q.info, attribute.toUtf8().constData());
    if (!a)
        return {};
    // Several values are written into one text, separated by commas; anything beyond 1023 bytes is
    // cut off.
    char buffer[1024] = "";
    cups().ippAttributeString(a, buffer, sizeof buffer);
    return QString::fromUtf8(buffer);
}

// Sizes are in mils, so 100 is a tenth of an inch. Orientation 1 takes the page as given and any
// other swaps its sides: 11000 by 8500 is then sought as 8500 by 11000. The first paper that fits
// on both sides wins; failing that, the first of the same height that is wider, so a 4000 by 11000
// page can land on Letter. 0 means none.
int findPaperNumberForSize(const QList<Paper>& papers, double pageWidth, double pageHeight, int orientation)
{
    const double w = orientation == 1 ? pageWidth : pageHeight;
    const double h = orientation == 1 ? pageHeight : pageWidth;
    for (const Paper& p : papers) {
        if (std::abs(p.width - w) < 100 && std::abs(p.height - h) < 100)
            return p.number;
    }
    for (const Paper& p : papers) {
        if (std::abs(p.height - h) < 100 && p.width > w)
            return p.number;
    }
    return 0;
}

int paperNumberForSize(double width, double height)
{
    // A standard size within a hundredth of an inch either way round.
    const QSizeF inches(width / 1000.0, height / 1000.0);
    for (const QSizeF& s : {inches, inches.transposed()}) {
        // The fuzzy match allows more difference than is wanted here, so the size it finds is
        // measured again below. The second round tries the sheet turned: 11000 by 8500 gets
        // Letter's number that way.
        const QPageSize page(s, QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
        if (page.id() == QPageSize::Custom)
            continue;
        const QSizeF exact = page.size(QPageSize::Inch);
        if (std::abs(exact.width() - s.width()) <= 0.01 && std::abs(exact.height() - s.height()) <= 0.01) {
            const int number = page.windowsId();
            // Numbers from paperUser on are kept for a queue's own papers, so a standard one there
            // would be ambiguous.
            if (number > 0 && number < paperUser)
                return number;
        }
    }
    return 0;
}

// Several keywords may share a number, as "top", "main" and "tray-1" do, so a number does not
// always lead back to one keyword. An unknown keyword gives 0, which makes numbered hand out a
// user number.
int binNumberForKeyword(const QString& keyword)
{
    static const QMap<QString, int> table{
        {QStringLiteral("auto"), binAuto},          {QStringLiteral("top"), binUpper},
        {QStringLiteral("main"), binUpper},         {QStringLiteral("tray-1"), binUpper},
        {QStringLiteral("bottom"), binLower},       {QStringLiteral("tray-2"), binLower},
        {QStringLiteral("middle"), binMiddle},      {QStringLiteral("manual"), binManual},
        {QStringLiteral("envelope"), binEnvelope},  {QStringLiteral("by-pass-tray"), binManual},
        {QStringLiteral("large-capacity"), binLargeCapacity},
        {QStringLiteral("tractor"), binTractor},    {QStringLiteral("main-roll"), binTractor},
    };
    return table.value(keyword, 0);
}

int mediaNumberForKeyword(const QString& keyword)
{
    static const QMap<QString, int> table{
        {QStringLiteral("stationery"), mediaStandard},
        {QStringLiteral("transparency"), mediaTransparency},
        {QStringLiteral("photographic-glossy"), mediaGlossy},
    };
    return table.value(keyword, 0);
}

// Keeps an option when the queue offers exactly its value, or when the value is a number within an
// offered range: copies=20 passes against "1-50". The rest goes to dropped as "key=value". A queue
// that cannot be read offers nothing, so all its options are dropped.
QMap<QString, QString> filterOptions(const QString& name, const QMap<QString, QString>& options,
                                     QStringList* dropped)
{
    QMap<QString, QString> kept;
    Queue q(name);
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        const QStringList offered = q.supported(it.key().toUtf8().constData());
        bool ok = offered.contains(it.value());
        for (int i = 0; !ok && i < offered.size(); ++i) {
            // A range such as copies 1-50.
            const QStringList bounds = offered[i].split(QLatin1Char('-'));
            bool isNumber = false;
            const int value = it.value().toInt(&isNumber);
            if (bounds.size() == 2 && isNumber)
                ok = value >= bounds[0].toInt() && value <= bounds[1].toInt();
        }
        if (ok)
            kept.insert(it.key(), it.value());
        else if (dropped)
            dropped->append(it.key() + QLatin1Char('=') + it.value());
    }
    return kept;
}

// Gives the job number, or 0 on failure with the reason in lastError if one was passed. Options go
// out unchecked; filterOptions is the place to sort out those the queue does not offer.
int printFile(const QString& name, const QString& path, const QString& title,
              const QMap<QString, QString>& options, QString* lastError)
{
    QString unavailable;
    if (!CupsClient::get(&unavailable)) {
        if (lastError)
            *lastError = unavailable;
        return 0;
    }
    cups_option_t* list = nullptr;
    int count = 0;
    // cupsAddOption copies both texts, so the temporary byte arrays need to last only for this
    // statement. It may move the list and returns the new count, hence both are fed back in each
    // round.
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        count = cups().cupsAddOption(it.key().toUtf8().constData(), it.value().toUtf8().constData(), count, &list);
    const int job = cups().cupsPrintFile2(CUPS_HTTP_DEFAULT, name.toUtf8().constData(), path.toUtf8().constData(),
                                   title.toUtf8().constData(), count, list);
    cups().cupsFreeOptions(count, list);
    if (job <= 0 && lastError)
        *lastError = QString::fromUtf8(cups().cupsLastErrorString());
    return job > 0 ? job : 0;
}

} // namespace CupsPrinters
