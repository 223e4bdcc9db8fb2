/*
 * Moves label templates between the catalogue and files on disk, putting each conflict to the
 * user. Export checks the destination's name, fetches the stock, asks if the file exists, then
 * writes a scratch file and copies it into place; import proves a file readable before it touches
 * the catalogue. Both loops go through decideOverwrite and keep the standing answer in a local
 * variable, so it lasts for one run. A failed item is listed and the loop goes on; only Cancel
 * stops it, and what was done before stays done.
 */
#include "print/modTemplateTransfer.h"

#include "base/modDialogs.h"
#include "document/clsCompressedString.h"
#include "document/clsTemplateInfo.h"
#include "print/clsTemplateDBManager.h"
#include "print/modMSGTemplate.h"
#include "util/modStoredText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace modTemplateTransfer {
namespace {
// The numbers matter: decideOverwrite compares them with the plain int that the message returns,
// so a value outside 0 to 4 counts as no answer.
enum Answer : int { aYes = 0, aYesToAll = 1, aNo = 2, aNoToAll = 3, aCancel = 4 };

// Shared by the replacing, stripping and checking functions, so that what toFileName replaces is
// exactly what isValidFileName refuses.
bool isInvalidCharacter(QChar c)
{
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    return c.unicode() < 32 || forbidden.contains(c);
}

bool asksAgain(int standing) { return standing == aYes || standing == aNo; }

enum class Overwrite { Write, Skip, Fail, Cancel };

// What to do with one file that is there already, asking again unless the standing answer holds
// for the rest; an answer the message cannot give fails the file and is asked again next time.
template <typename Ask>
Overwrite decideOverwrite(int& standing, Ask ask)
{
    // Both runs start at aNo, so the first conflict asks. If the answer is aYesToAll (1), the next
    // conflict skips the question and goes straight to Write.
    if (asksAgain(standing))
        standing = ask();
    if (standing == aCancel)
        return Overwrite::Cancel;
    if (standing == aNo || standing == aNoToAll)
        return Overwrite::Skip;
    if (standing != aYes && standing != aYesToAll) {
        // Without this reset an unknown value such as 7 would stand, and every later conflict
        // would fail without a question.
        standing = aNo;
        return Overwrite::Fail;
    }
    return Overwrite::Write;
}

// A template file holds one whole stock description with a name: a damaged, truncated or foreign
// file is refused before anything of it is read into the catalogue.
bool readTemplateFile(const QString& path, clsTemplateInfo& stock)
{
    clsCompressedString file;
    if (!file.readFromFile(path) || file.isDamaged())
        return false;
    if (modStoredText::readTaggedBlock(file.getUncompressedString(), stock.getSaveTag()).trimmed().isEmpty())
        return false;
    // Read into a local object first, so that the caller's stock stays untouched when the file is
    // refused.
    clsTemplateInfo read;
    if (!read.readFromFile(path) || read.getProductName().trimmed().isEmpty())
        return false;
    stock.assignObject(&read);
    return true;
}
} // namespace

QString toFileName(const QString& templateName)
{
    // One character for one: "A/B" becomes "A_B", where removeInvalidCharacters gives "AB".
    QString out = templateName;
    for (QChar& c : out)
        if (isInvalidCharacter(c))
            c = QLatin1Char('_');
    return out;
}

QString removeInvalidCharacters(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (!isInvalidCharacter(c))
            out += c;
    return out;
}

bool isValidFileName(const QString& fileName)
{
    const QString name = fileName.trimmed();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name)
        if (isInvalidCharacter(c))
            return false;
    return true;
}

QString getDestinationPath(const QString& folder, const QString& fileName)
{
    QString name = fileName;
    // The suffix is what follows the last dot, so "Label 2.5" becomes "Label 2.5.wkm" while
    // "Label.WKM" stays as it is.
    if (QFileInfo(name).suffix().compare(QLatin1String("wkm"), Qt::CaseInsensitive) != 0)
        name += QStringLiteral(".wkm");
    return QDir(QDir::cleanPath(folder.trimmed())).filePath(name);
}

ExportResult exportProducts(clsTemplateDBManager& templates, const QStringList& productNames,
                            const QStringList& destinations)
{
    ExportResult result;
    // The lists are paired by position, so lists of unequal length export nothing.
    if (productNames.size() != destinations.size())
        return result;
    int standing = aNo;
    for (qsizetype i = 0; i < productNames.size(); ++i) {
        const QString& name = productNames.at(i);
        const QString& destination = destinations.at(i);
        // Every file lands in the chosen folder: a name that leaves it is not written.
        if (!isValidFileName(QFileInfo(destination).fileName())) {
            result.failed << name;
            continue;
        }
        const auto stock = templates.getLabelData(name);
        if (!stock)
            continue;
        const bool exists = QFileInfo::exists(destination);
        if (exists) {
            // The last argument is the number of products still to come: with 5 names and i = 1 it
            // is 3.
            const Overwrite what = decideOverwrite(standing, [&] { return modMSGTemplate::showOverwriteForExportMsg(destination, name, int(productNames.size() - i - 1)); });
            if (what == Overwrite::Cancel) {
                result.cancelled = true;
                break;
            }
            // A failed question is listed here and then skipped by the next test, like a No.
            if (what == Overwrite::Fail)
                result.failed << name;
            if (what != Overwrite::Write)
                continue;
        }
        // Written whole first, so a failed write leaves the existing file as it was.
        QTemporaryDir scratch;
        const QString temporary = QDir(scratch.path()).filePath(QStringLiteral("template.wkm"));
        bool written = scratch.isValid() && stock->writeToFile(temporary) && QFileInfo::exists(temporary);
        // QFile::copy does not replace an existing file, so the old one has to go first, and only
        // once the new one is written.
        if (written && exists)
            written = QFile::remove(destination);
        if (written)
            written = QFile::copy(temporary, destination);
        if (!written)
            result.failed << name;
    }
    // One message after the loop names all the failures, also when the run was cancelled.
    if (!result.failed.isEmpty())
        modMSGTemplate::showMsgErrorSavingTemplates(result.failed.join(QStringLiteral("\r\n")));
    return result;
}

ImportResult importTemplateFiles(clsTemplateDBManager& templates, const QStringList& files,
                                 const QString& categoryName)
{
    ImportResult result;
    int standing = aNo;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString& path = files.at(i);
        clsTemplateInfo stock;
        if (!readTemplateFile(path, stock)) {
            result.invalid << path;
            continue;
        }
        const QString name = stock.getProductName();
        if (templates.isProductPresent(name)) {
            const Overwrite what = decideOverwrite(standing, [&] { return modMSGTemplate::showOverwriteForImportMsg(path, name, int(files.size() - i - 1)); });
            if (what == Overwrite::Cancel) {
                result.cancelled = true;
                break;
            }
            if (what == Overwrite::Fail)
                result.invalid << path;
            if (what != Overwrite::Write)
                continue;
            // Looked up a second time after the question: a product that is gone by then is added
            // instead of updated.
            if (templates.isProductPresent(name))
                templates.updateProduct(&stock, name);
            else
                templates.addProduct(&stock);
        } else {
            templates.addProduct(&stock);
        }
        // Reached by new and replaced products alike, so a replaced one is linked to the chosen
        // category too.
        templates.addProductInCategory(categoryName, stock.getProductName());
        result.imported << stock.getProductName();
    }
    return result;
}

} // namespace modTemplateTransfer

void modTemplateTransfer::exportChosenProducts(clsTemplateDBManager& templates, QStringList names)
{
    if (names.isEmpty())
        return;
    // The dialog may change the list behind the pointer; names is a copy, so the caller's list is
    // not affected. The sizes are compared afterwards because the export pairs both lists by
    // position.
    const auto destinations = modDialogs::showExportTemplatesDialog(&names);
    if (!destinations || names.isEmpty() || destinations->size() != names.size())
        return;
    exportProducts(templates, names, *destinations);
}
