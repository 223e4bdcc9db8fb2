/*
 * Keeps the catalogue of label templates: groups, categories and products, the links between them
 * and the regions that make up a product, reached through named stored queries on one database
 * session. The session may be opened late, by the first call that needs it. Methods usually check
 * that the names exist, run their query and answer false or an empty object when something fails.
 * Edits that need several queries go through inTransaction, so that they take effect together or
 * not at all. Sizes are inches in the database and thousandths of an inch in memory.
 */
#include "print/clsTemplateDB.h"

#include "base/modCLShare.h"
#include "base/modProductBuild.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCollObj.h"
#include "document/clsTemplateInfo.h"
#include "objects/clsObject.h"
#include "platform/AppLogger.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/ProgramSettings.h"
#include "print/clsCategoryInfo.h"
#include "print/clsGroupInfo.h"
#include "print/infCatalogueBox.h"
#include "text/modMessages.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace {
const QString kUnassignedProducts = QStringLiteral("Unassigned Products");
// Handed to the criteria queries as a parameter, so the pattern character is chosen here and not
// inside the stored queries.
const QString kWild = QStringLiteral("%");

// A page width of 8500 in memory is written to the database as 8.5; toThousandths makes the way
// back.
double toInches(double thousandths) { return MeasuringUnits::fromThousandths(thousandths, MeasuringUnits::muInches); }
double toThousandths(const QVariant& inches)
{
    return MeasuringUnits::toThousandths(MeasuringUnits::muInches, inches.toDouble());
}

// An empty description is stored as NULL.
QVariant descriptionValue(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// For exceptions caught at the edge of a method: the report carries the class and procedure name,
// and the method then returns its neutral answer.
void reportUnexpected(const char* procedure, const std::exception& e)
{
    modCLShare::reportError(QStringLiteral("clsTemplateDB.") + QLatin1String(procedure), modCLShare::kErrRuntime,
                            QString::fromUtf8(e.what()));
}
} // namespace

void clsTemplateDB::assignObject(const clsTemplateDB& other)
{
    // The source is opened first if it was still waiting for its first use; otherwise this object
    // would copy an empty session and, with its own pending flag cleared below, would not open one
    // later.
    other.loadIfPending();
    m_loadPending = false;
    // Both objects now use the same session, so a transaction begun through one also covers
    // queries sent through the other. If the source could not be opened, this catalogue is closed
    // as well.
    m_session = other.m_session;
    m_filePath = other.m_filePath;
}

bool clsTemplateDB::loadDB()
{
    const QString path = modFilePathsCommon::getLabelTemplatesFilePath();
    // The shipped file is looked for in the share folder under the same file name as the user's.
    // The answer is ignored on purpose of the flow: false also means that the user already has a
    // copy, and the load below finds out whether there is a file to open.
    installCatalogueFile(QDir(ProgramSettings::shareFolder()).filePath(QFileInfo(path).fileName()), path);
    return loadDB(path);
}

// True only when a copy was made by this call. An empty user path, an existing user file or a
// shipped path that is no regular file ends it quietly; a failed copy is logged.
bool clsTemplateDB::installCatalogueFile(const QString& shippedPath, const QString& userPath)
{
    // The user's copy is theirs: it is never overwritten.
    if (userPath.isEmpty() || QFileInfo::exists(userPath) || !QFileInfo(shippedPath).isFile())
        return false;
    // The folder has to exist before the copy, since QFile::copy does not create missing folders.
    AppLogger::makePrivateFolder(QFileInfo(userPath).absolutePath());
    if (!QFile::copy(shippedPath, userPath)) {
        modCLShare::writeLogLine(QStringLiteral("clsTemplateDB.loadDB: the label-template database could not be copied to %1")
                                     .arg(userPath),
                                 llError);
        return false;
    }
    // QFile::copy takes the source's permissions along, so a read-only shipped file would give the
    // user a catalogue that cannot be edited. Read and write for the owner are therefore set
    // explicitly.
    QFile::setPermissions(userPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// Only notes the path and closes what was open; the file is touched by the first call that reaches
// loadIfPending. A missing file therefore shows up at that first use and not here. An empty path
// stands for the default location.
void clsTemplateDB::loadDBOnFirstUse(const QString& filePath)
{
    m_session.reset();
    m_filePath.clear();
    m_pendingPath = filePath;
    m_loadPending = true;
}

void clsTemplateDB::loadIfPending() const
{
    if (!m_loadPending)
        return;
    // Opening is what the first reader asks for; the catalogue's state is the same either way.
    auto* self = const_cast<clsTemplateDB*>(this);
    // A copy is needed because loadDB takes its path by reference and clears m_pendingPath before
    // it reads the argument. Passing the member itself would leave loadDB with an empty path.
    const QString path = m_pendingPath;
    if (path.isEmpty())
        self->loadDB();
    else
        self->loadDB(path);
}

// Opens the catalogue in steps: the file must exist, the session must connect and a known stored
// query must run. m_session is set only after the last step, so the other methods can take a
// non-null session as a usable catalogue. Each failure is logged or reported and answers false.
bool clsTemplateDB::loadDB(const QString& filePath)
{
    // Cleared before anything can fail, so an unsuccessful load is not tried again by each later
    // query. It takes another call of loadDB or loadDBOnFirstUse to try once more.
    m_loadPending = false;
    m_pendingPath.clear();
    // The old session is dropped before the checks, so a failed load leaves the catalogue closed
    // and not still answering from the previous file. The new path is kept even then.
    m_session.reset();
    m_filePath = filePath;
    // A missing file is not created: the catalogue stays closed and its windows say so once.
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile()) {
        modCLShare::writeLogLine(QStringLiteral("clsTemplateDB.loadDB: the label-template database %1 is missing").arg(filePath),
                                llError);
        return false;
    }
    try {
        auto session = std::make_shared<clsWDOSession>();
        clsWDOAddress address;
        address.setDBType(dskAccess);
        address.setConnectionSettings(filePath);
        session->setAddress(&address);
        session->synchronizeSession(false);
        if (!session->isConnected()) {
            modCLShare::writeLogLine(QStringLiteral("clsTemplateDB.loadDB: the label-template database %1 cannot be opened: %2")
                                        .arg(filePath, session->readErrorMessage()),
                                    llError);
            return false;
        }
        // The catalogue answers through its stored queries only: a file without them is foreign.
        std::shared_ptr<clsWDORecordset> rows;
        if (!session->executeCommand(cmdStoredQuery, QStringLiteral("getAllCategories"), nullptr, nullptr, true, &rows)) {
            modCLShare::writeLogLine(QStringLiteral("clsTemplateDB.loadDB: %1 is no label-template database: %2")
                                        .arg(filePath, session->readErrorMessage()),
                                    llError);
            return false;
        }
        // The rows of the test query are of no interest; the recordset is closed before the
        // session is put to use.
        session->getRecordset()->closeRecordset();
        m_session = session;
        return true;
    } catch (const std::exception& e) {
        reportUnexpected("loadDB", e);
        return false;
    }
}

// The common way to the stored queries. Names and values are paired by position, so both lists
// must have the same order and length. False comes back silently when the catalogue is closed;
// when a query fails, the user sees a message if the session has an error text. Exceptions are not
// caught here and go on to the caller.
bool clsTemplateDB::runQuery(const QString& name, const QStringList& names, const QVariantList& values, bool rows,
                             std::shared_ptr<clsWDORecordset>* recordset)
{
    loadIfPending();
    if (!m_session)
        return false;
    // Empty lists are passed as null pointers, which is how a query without parameters is asked
    // for, as in the test query of loadDB.
    const bool ok = m_session->executeCommand(cmdStoredQuery, name, names.isEmpty() ? nullptr : &names,
                                              values.isEmpty() ? nullptr : &values, rows, recordset);
    if (!ok && !m_session->peekErrorMessage().isEmpty())
        modMessages::showMsgErrorText(m_session->readErrorMessage());
    return ok;
}

// A failed query answers false just like one without rows, so false does not prove that a name is
// free.
bool clsTemplateDB::hasRows(const QString& name, const QStringList& names, const QVariantList& values)
{
    std::shared_ptr<clsWDORecordset> rs;
    return runQuery(name, names, values, true, &rs) && rs && rs->containsRecords();
}

// Runs the steps between begin and commit. When the steps answer false, throw, or the commit
// fails, the transaction is rolled back. Without an open session, or when the transaction cannot
// begin, the steps are not run at all. A caller should put its checks before this call and only
// the dependent queries inside it.
bool clsTemplateDB::inTransaction(const std::function<bool()>& steps)
{
    // The steps need a session to begin on, so a late load has to happen here and not in the first
    // query inside them.
    loadIfPending();
    if (!m_session)
        return false;
    if (!m_session->beginTransaction()) {
        if (!m_session->peekErrorMessage().isEmpty())
            modMessages::showMsgErrorText(m_session->readErrorMessage());
        return false;
    }
    bool ok = false;
    try {
        ok = steps();
    } catch (...) {
        m_session->rollbackTransaction();
        // The exception goes on after the rollback, so that the calling method can report it under
        // its own name.
        throw;
    }
    // False from the steps is an ordinary way out, for instance when a product has no regions. No
    // message is added here for it.
    if (!ok) {
        m_session->rollbackTransaction();
        return false;
    }
    if (!m_session->commitTransaction()) {
        m_session->rollbackTransaction();
        if (!m_session->peekErrorMessage().isEmpty())
            modMessages::showMsgErrorText(m_session->readErrorMessage());
        return false;
    }
    return true;
}

// ---- records

std::shared_ptr<clsGroupInfo> clsTemplateDB::getGroupData(const QString& groupName)
{
    auto group = std::make_shared<clsGroupInfo>();
    try {
        std::shared_ptr<clsWDORecordset> rs;
        if (runQuery(QStringLiteral("getGroupDataForGroupName"), {QStringLiteral("group_name_")}, {groupName}, true, &rs)
            && rs->containsRecords() && !rs->isEOF()) {
            group->setName(rs->getFieldValue(QStringLiteral("GroupName")).toString());
            group->setDescription(rs->getFieldValue(QStringLiteral("GroupDescription")).toString());
        }
    } catch (const std::exception& e) {
        reportUnexpected("getGroupData", e);
        // A fresh object is returned because the first may be half filled when a field throws.
        return std::make_shared<clsGroupInfo>();
    }
    return group;
}

std::shared_ptr<clsCategoryInfo> clsTemplateDB::getCategoryData(const QString& categoryName)
{
    auto category = std::make_shared<clsCategoryInfo>();
    try {
        std::shared_ptr<clsWDORecordset> rs;
        if (runQuery(QStringLiteral("getCategoryDataForCategoryName"), {QStringLiteral("category_name_")}, {categoryName},
                     true, &rs)
            && rs->containsRecords() && !rs->isEOF()) {
            category->setName(rs->getFieldValue(QStringLiteral("CategoryName")).toString());
            category->setDescription(rs->getFieldValue(QStringLiteral("Description")).toString());
        }
    } catch (const std::exception& e) {
        reportUnexpected("getCategoryData", e);
        return std::make_shared<clsCategoryInfo>();
    }
    return category;
}

// Reads the product's row and then its regions into one template. An unknown product gives a
// template with its initial values and an empty region collection, not null; an exception gives a
// fresh template. The name is passed as it comes, without trimming.
std::shared_ptr<clsTemplateInfo> clsTemplateDB::getLabelData(const QString& productName)
{
    auto stock = std::make_shared<clsTemplateInfo>();
    try {
        std::shared_ptr<clsWDORecordset> rs;
        if (runQuery(QStringLiteral("getProductDataForProductName"), {QStringLiteral("product_name_")}, {productName}, true,
                     &rs)
            && rs->containsRecords() && !rs->isEOF()) {
            stock->setProductName(rs->getFieldValue(QStringLiteral("ProductName")).toString());
            stock->setPageType(rs->getFieldValue(QStringLiteral("PageType")).toInt());
            stock->setPageOrientation(rs->getFieldValue(QStringLiteral("PageOrientation")).toInt());
            // Lengths are converted, while counts, page type and orientation are taken as they
            // are. A PageWidth of 8.5 becomes 8500, and a RowSeparation of 0.125 becomes 125.
            stock->setPageWidth(toThousandths(rs->getFieldValue(QStringLiteral("PageWidth"))));
            stock->setPageHeight(toThousandths(rs->getFieldValue(QStringLiteral("PageHeight"))));
            stock->setRows(rs->getFieldValue(QStringLiteral("Rows")).toInt());
            stock->setColumns(rs->getFieldValue(QStringLiteral("Columns")).toInt());
            stock->setLeftMargin(toThousandths(rs->getFieldValue(QStringLiteral("LeftMargin"))));
            stock->setTopMargin(toThousandths(rs->getFieldValue(QStringLiteral("TopMargin"))));
            stock->setRowSeparation(toThousandths(rs->getFieldValue(QStringLiteral("RowSeparation"))));
            stock->setColumnSeparation(toThousandths(rs->getFieldValue(QStringLiteral("ColumnSeparation"))));
        }
        // This runs even when no product row was found. Since getRegionObjects does not return
        // null, there is always a collection to hand over, possibly an empty one.
        const auto regions = getRegionObjects(productName);
        stock->setClipObjects(regions.get());
    } catch (const std::exception& e) {
        reportUnexpected("getLabelData", e);
        return std::make_shared<clsTemplateInfo>();
    }
    return stock;
}

// Builds one object for each region row, in the order in which the query returns them. A failed
// query gives an empty collection, and an exception discards what had been read so far, so a
// caller cannot receive a partly read shape by that way.
std::shared_ptr<clsCollObj> clsTemplateDB::getRegionObjects(const QString& productName)
{
    auto objects = std::make_shared<clsCollObj>();
    try {
        std::shared_ptr<clsWDORecordset> rs;
        if (!runQuery(QStringLiteral("getRegionDataForProductName"), {QStringLiteral("product_name_")}, {productName},
                      true, &rs))
            return objects;
        int counter = 0;
        while (rs->containsRecords() && !rs->isEOF()) {
            auto object = std::make_shared<clsObject>();
            const int shape = rs->getFieldValue(QStringLiteral("ShapeType")).toInt();
            // A stored -1 leaves the shape the object was created with. The ellipse number gives
            // an ellipse, and any other number becomes a rectangle, so an unfamiliar value does
            // not reach the object.
            if (shape != -1)
                object->setLabelShapeType(shape == clsObject::lsEllipse ? clsObject::lsEllipse : clsObject::lsRectangle);
            object->setLabelXPos(toThousandths(rs->getFieldValue(QStringLiteral("XOffSet"))));
            object->setLabelYpos(toThousandths(rs->getFieldValue(QStringLiteral("YOffSet"))));
            object->setLabelWidth(toThousandths(rs->getFieldValue(QStringLiteral("Width"))));
            object->setLabelHeight(toThousandths(rs->getFieldValue(QStringLiteral("Height"))));
            // The corner measures are whole thousandths in the object, so the converted value is
            // rounded: 0.125 inches gives 125.
            object->setLabelRDW(NumberUtilities::roundToInt32(toThousandths(rs->getFieldValue(QStringLiteral("EllipseWidth")))));
            object->setLabelRDH(NumberUtilities::roundToInt32(toThousandths(rs->getFieldValue(QStringLiteral("EllipseHeight")))));
            object->setCombineMode(rs->getFieldValue(QStringLiteral("CombineMode")).toInt());
            objects->addObjectToBottom(object);
            // Names count from 0, so three rows give shape0, shape1 and shape2. The region index
            // written by addRegion counts from 1 instead.
            object->setObjectName(QStringLiteral("shape") + QString::number(counter));
            if (!rs->moveToNextRecord())
                break;
            ++counter;
        }
    } catch (const std::exception& e) {
        reportUnexpected("getRegionObjects", e);
        return std::make_shared<clsCollObj>();
    }
    return objects;
}

// Writes the regions one query at a time and stops at the first failure. Rows already written stay
// unless the caller rolls them back, which is why addProduct and updateProduct call it inside a
// transaction. A null or empty collection is a failure too, so a product cannot be saved through
// them without a region.
bool clsTemplateDB::addRegion(const clsCollObj* clipObjects, const QString& productName)
{
    if (!clipObjects || clipObjects->getNumberOfObjects() == 0)
        return false;
    try {
        const QString name = productName.trimmed();
        // getObjectItem counts from 1, and the same number is stored as the region's index. The
        // first region therefore gets index 1.
        for (int i = 1; i <= clipObjects->getNumberOfObjects(); ++i) {
            const auto object = clipObjects->getObjectItem(i);
            if (!object)
                return false;
            const int shape = object->getLabelShapeType();
            if (!runAction(QStringLiteral("insertRegion"),
                           {QStringLiteral("product_name_"), QStringLiteral("region_index_"), QStringLiteral("shape_type_"),
                            QStringLiteral("x_offset_"), QStringLiteral("y_offset_"), QStringLiteral("width_"),
                            QStringLiteral("height_"), QStringLiteral("ellipse_width_"), QStringLiteral("ellipse_height_"),
                            QStringLiteral("combine_mode_")},
                           {name, i, shape, toInches(object->getLabelXPos()), toInches(object->getLabelYpos()),
                            toInches(object->getLabelWidth()), toInches(object->getLabelHeight()),
                            toInches(object->getLabelRDW()), toInches(object->getLabelRDH()), object->getCombineMode()}))
                return false;
        }
        return true;
    } catch (const std::exception& e) {
        reportUnexpected("addRegion", e);
        return false;
    }
}

bool clsTemplateDB::deleteRegion(const QString& productName)
{
    return runAction(QStringLiteral("deleteRegionsForProduct"), {QStringLiteral("product_name_")}, {productName.trimmed()});
}

// Gives the group of the first row when there are several. An empty string means that no row was
// found or that the query failed. Both names are passed untrimmed, and an exception is left to the
// caller.
QString clsTemplateDB::getGroupNameForCategoryAndProduct(const QString& categoryName, const QString& productName)
{
    std::shared_ptr<clsWDORecordset> rs;
    if (!runQuery(QStringLiteral("qryGetGroupNameForCategoryAndProduct"),
                  {QStringLiteral("category_name_"), QStringLiteral("product_name_")}, {categoryName, productName}, true,
                  &rs)
        || !rs->containsRecords() || rs->isEOF())
        return {};
    return rs->getFieldValue(QStringLiteral("GroupName")).toString();
}

// The name is trimmed because the edit methods store trimmed names; " Mailing " is thus looked up
// as "Mailing".
bool clsTemplateDB::isGroupPresent(const QString& groupName)
{
    return hasRows(QStringLiteral("getGroupDataForGroupName"), {QStringLiteral("group_name_")}, {groupName.trimmed()});
}

bool clsTemplateDB::isCategoryPresent(const QString& categoryName)
{
    return hasRows(QStringLiteral("getCategoryDataForCategoryName"), {QStringLiteral("category_name_")},
                   {categoryName.trimmed()});
}

bool clsTemplateDB::isProductPresent(const QString& productName)
{
    return hasRows(QStringLiteral("getProductDataForProductName"), {QStringLiteral("product_name_")},
                   {productName.trimmed()});
}

// Asks about the link alone. It is false both for a missing link and for a group or category that
// does not exist, so the edit methods check the two ends separately.
bool clsTemplateDB::isCategoryPresentInGroup(const QString& groupName, const QString& categoryName)
{
    return hasRows(QStringLiteral("qryGetGroupedCategoryProductForGroupAndCategory"),
                   {QStringLiteral("group_name_"), QStringLiteral("category_name_")},
                   {groupName.trimmed(), categoryName.trimmed()});
}

bool clsTemplateDB::isProductPresentInCategory(const QString& categoryName, const QString& productName)
{
    return hasRows(QStringLiteral("qryGetCategorizedProductForCategoryAndProduct"),
                   {QStringLiteral("category_name_"), QStringLiteral("product_name_")},
                   {categoryName.trimmed(), productName.trimmed()});
}

// ---- lists

void clsTemplateDB::appendNames(const QString& query, const QStringList& names, const QVariantList& values,
                                const QString& column, infCatalogueBox* box, const QString& nameToSelect,
                                bool selectFirstAlways)
{
    if (!box)
        return;
    bool matched = false;
    try {
        std::shared_ptr<clsWDORecordset> rs;
        if (runQuery(query, names, values, true, &rs)) {
            while (rs->containsRecords() && !rs->isEOF()) {
                const QString name = rs->getFieldValue(column).toString();
                const int at = box->addItem(name);
                if (name.compare(nameToSelect, Qt::CaseInsensitive) == 0) {
                    modCatalogueBox::selectListItemAtIndex(box, at);
                    matched = true;
                }
                if (!rs->moveToNextRecord())
                    break;
            }
        }
    } catch (const std::exception& e) {
        // The query's name is reported because many list methods share this code, and the
        // procedure name alone would not tell which list failed.
        modCLShare::reportError(QStringLiteral("clsTemplateDB.") + query, modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
    // With the flag true, index 0 is selected only if the box has no selection; with false, it is
    // selected whenever the wanted name did not turn up. Take a box holding A and B with B
    // selected, and a wanted name that is not found: true leaves B selected, false moves to A.
    // Index 0 may be an entry from before this call.
    if (selectFirstAlways ? !modCatalogueBox::hasSelectedItem(box) : !matched)
        modCatalogueBox::selectListItemAtIndex(box, 0);
}

void clsTemplateDB::appendBoxWithProductsInGroup(const QString& groupName, infCatalogueBox* box,
                                                 const QString& nameToSelect)
{
    appendNames(QStringLiteral("getAllProductsForGroupName"), {QStringLiteral("group_name_")}, {groupName},
                QStringLiteral("ProductName"), box, nameToSelect, true);
}

// Runs no query: the one entry added is the document kind's name, and the wanted name plays no
// part. An existing selection in the box is kept.
void clsTemplateDB::appendBoxWithAllGroups(infCatalogueBox* box, const QString& nameToSelect)
{
    Q_UNUSED(nameToSelect);
    if (!box)
        return;
    box->addItem(modProductBuild::getDocumentKindName());
    if (!modCatalogueBox::hasSelectedItem(box))
        modCatalogueBox::selectListItemAtIndex(box, 0);
}

void clsTemplateDB::appendBoxWithAllCategories(infCatalogueBox* box, const QString& nameToSelect)
{
    appendNames(QStringLiteral("getAllCategories"), {}, {}, QStringLiteral("CategoryName"), box, nameToSelect, true);
}

void clsTemplateDB::appendBoxWithAllProducts(infCatalogueBox* box, const QString& nameToSelect)
{
    appendNames(QStringLiteral("getAllProducts"), {}, {}, QStringLiteral("ProductName"), box, nameToSelect, true);
}

void clsTemplateDB::appendBoxWithCategoriesInGroup(const QString& groupName, infCatalogueBox* box,
                                                   const QString& nameToSelect)
{
    appendNames(QStringLiteral("getAllCategoriesForGroupName"), {QStringLiteral("group_name_")}, {groupName},
                QStringLiteral("CategoryName"), box, nameToSelect, true);
}

void clsTemplateDB::appendBoxWithCategoriesNotInGroup(const QString& groupName, infCatalogueBox* box,
                                                      const QString& nameToSelect)
{
    appendNames(QStringLiteral("getAllCategoriesNotInGroupName"), {QStringLiteral("group_name_")}, {groupName.trimmed()},
                QStringLiteral("CategoryName"), box, nameToSelect, true);
}

void clsTemplateDB::appendBoxWithProductsInCategory(const QString& categoryName, infCatalogueBox* box,
                                                    const QString& nameToSelect)
{
    appendNames(QStringLiteral("getProductsForCategoryName"), {QStringLiteral("category_name_")}, {categoryName},
                QStringLiteral("ProductName"), box, nameToSelect, true);
}

void clsTemplateDB::appendBoxWithProductsNotInCategory(const QString& categoryName, infCatalogueBox* box,
                                                       const QString& nameToSelect)
{
    appendNames(QStringLiteral("getProductsNotInCategoryName"), {QStringLiteral("category_name_")}, {categoryName},
                QStringLiteral("ProductName"), box, nameToSelect, true);
}

// Passes false for the selection flag, so without a match the box goes to its first entry even if
// another one was selected before.
void clsTemplateDB::fillBoxWithUnassignedCategories(infCatalogueBox* box, const QString& nameToSelect)
{
    appendNames(QStringLiteral("qryUnassignedCategories"), {}, {}, QStringLiteral("CategoryName"), box, nameToSelect,
                false);
}

void clsTemplateDB::fillBoxWithUnassignedProducts(infCatalogueBox* box, const QString& nameToSelect)
{
    appendNames(QStringLiteral("qryUnassignedProducts"), {}, {}, QStringLiteral("ProductName"), box, nameToSelect,
                false);
}

// Appends category and product pairs that match the search fields. The view is not cleared first,
// so a caller starting a new search has to do that. When the query fails or finds nothing, the
// view and its selection stay as they were.
void clsTemplateDB::appendListViewForSelectedCriteria(infCatalogueListView* view, const QString& productName,
                                                      const QString& categoryName, const QString& width,
                                                      const QString& height, const QString& rows,
                                                      const QString& columns, const QString& groupName)
{
    if (!view)
        return;
    try {
        std::shared_ptr<clsWDORecordset> rs;
        if (!runQuery(QStringLiteral("qryGetListMapForSelectedCriteria"),
                      {QStringLiteral("product_name_"), QStringLiteral("category_name_"), QStringLiteral("width_"),
                       QStringLiteral("height_"), QStringLiteral("rows_"), QStringLiteral("columns_"),
                       QStringLiteral("wild_character_"), QStringLiteral("group_name_")},
                      {productName, categoryName, width, height, rows, columns, kWild, groupName}, true, &rs)
            || !rs->containsRecords())
            return;
        const int first = view->count();
        while (!rs->isEOF()) {
            view->addItem(rs->getFieldValue(QStringLiteral("CategoryName")).toString(),
                          rs->getFieldValue(QStringLiteral("ProductName")).toString());
            if (!rs->moveToNextRecord())
                break;
        }
        view->selectItem(first > 0 ? 0 : 0);
    } catch (const std::exception& e) {
        reportUnexpected("appendListViewForSelectedCriteria", e);
    }
}

// The same search for products without a category. They are listed under a fixed caption in place
// of the category name, so that caption must not be taken for a category when an entry is read
// back. Unlike the search above, this one leaves the selection alone.
void clsTemplateDB::appendListViewForUnassignedProducts(infCatalogueListView* view, const QString& productName,
                                                        const QString& categoryName, const QString& width,
                                                        const QString& height, const QString& rows,
                                                        const QString& columns)
{
    if (!view)
        return;
    try {
        std::shared_ptr<clsWDORecordset> rs;
        if (!runQuery(QStringLiteral("qryGetUnassignedProductListForSelectedCriteria"),
                      {QStringLiteral("product_name_"), QStringLiteral("category_name_"), QStringLiteral("width_"),
                       QStringLiteral("height_"), QStringLiteral("rows_"), QStringLiteral("columns_"),
                       QStringLiteral("wild_character_")},
                      {productName, categoryName, width, height, rows, columns, kWild}, true, &rs))
            return;
        while (rs->containsRecords() && !rs->isEOF()) {
            view->addItem(kUnassignedProducts, rs->getFieldValue(QStringLiteral("ProductName")).toString());
            if (!rs->moveToNextRecord())
                break;
        }
    } catch (const std::exception& e) {
        reportUnexpected("appendListViewForUnassignedProducts", e);
    }
}

// ---- edits

bool clsTemplateDB::addGroup(clsGroupInfo* group)
{
    if (!group)
        return false;
    group->setName(group->getName().trimmed());
    if (isGroupPresent(group->getName()))
        return false;
    return runAction(QStringLiteral("insertGroup"), {QStringLiteral("group_name_"), QStringLiteral("group_description_")},
                     {group->getName(), descriptionValue(group->getDescription())});
}

bool clsTemplateDB::updateGroup(clsGroupInfo* group, const QString& oldGroupName)
{
    if (!group)
        return false;
    const QString oldName = oldGroupName.trimmed();
    group->setName(group->getName().trimmed());
    // The new name is checked only if it differs by more than case. Changing "Mailing" to
    // "MAILING" skips the check, which could otherwise find the group itself and refuse the
    // change. Changing it to "Shipping" is refused if a group of that name exists.
    if (group->getName().compare(oldName, Qt::CaseInsensitive) != 0 && isGroupPresent(group->getName()))
        return false;
    // The old group must still be there, so an update of a group deleted meanwhile answers false
    // and does not run.
    if (!isGroupPresent(oldName))
        return false;
    return runAction(QStringLiteral("updateGroup"),
                     {QStringLiteral("group_name_"), QStringLiteral("new_group_name_"), QStringLiteral("group_description_")},
                     {oldName, group->getName(), descriptionValue(group->getDescription())});
}

bool clsTemplateDB::deleteGroup(const QString& groupName)
{
    const QString name = groupName.trimmed();
    if (!isGroupPresent(name))
        return false;
    return runAction(QStringLiteral("deleteGroup"), {QStringLiteral("group_name_")}, {name});
}

// Follows the rules of addGroup: the caller's object gets the trimmed name, and a name in use is
// refused.
bool clsTemplateDB::addCategory(clsCategoryInfo* category)
{
    if (!category)
        return false;
    category->setName(category->getName().trimmed());
    if (isCategoryPresent(category->getName()))
        return false;
    return runAction(QStringLiteral("insertCategory"), {QStringLiteral("category_name_"), QStringLiteral("description_")},
                     {category->getName(), descriptionValue(category->getDescription())});
}

bool clsTemplateDB::updateCategory(clsCategoryInfo* category, const QString& oldCategoryName)
{
    if (!category)
        return false;
    const QString oldName = oldCategoryName.trimmed();
    category->setName(category->getName().trimmed());
    // As for groups, a change of case alone is not treated as a clash with another category.
    if (category->getName().compare(oldName, Qt::CaseInsensitive) != 0 && isCategoryPresent(category->getName()))
        return false;
    if (!isCategoryPresent(oldName))
        return false;
    return runAction(QStringLiteral("updateCategory"),
                     {QStringLiteral("category_name_"), QStringLiteral("new_category_name_"), QStringLiteral("description_")},
                     {oldName, category->getName(), descriptionValue(category->getDescription())});
}

bool clsTemplateDB::deleteCategory(const QString& categoryName)
{
    const QString name = categoryName.trimmed();
    if (!isCategoryPresent(name))
        return false;
    return runAction(QStringLiteral("deleteCategory"), {QStringLiteral("category_name_")}, {name});
}

// Serves both the insert and the update of a product. A null newName leaves the rename parameter
// out, which is what the insert needs; the test is for null and not for empty, so an empty but
// non-null name is still passed on. The name parameter is the row's name: the new product's for an
// insert, the old one for an update.
bool clsTemplateDB::writeProductRow(const QString& query, const clsTemplateInfo& stock, const QString& newName,
                                    const QString& name)
{
    QStringList names;
    QVariantList values;
    if (!newName.isNull()) {
        names << QStringLiteral("new_product_name_");
        values << newName;
    }
    // Names and values are built in step. Columns come before rows in both lists, and swapping
    // them in one list alone would store a 3 by 10 sheet as 10 by 3.
    names << QStringLiteral("product_name_") << QStringLiteral("page_type_") << QStringLiteral("page_orientation_")
          << QStringLiteral("page_width_") << QStringLiteral("page_height_") << QStringLiteral("columns_")
          << QStringLiteral("rows_") << QStringLiteral("left_margin_") << QStringLiteral("top_margin_")
          << QStringLiteral("row_separation_") << QStringLiteral("column_separation_");
    values << name << stock.getPageType() << stock.getPageOrientation() << toInches(stock.getPageWidth())
           << toInches(stock.getPageHeight()) << stock.getColumns() << stock.getRows() << toInches(stock.getLeftMargin())
           << toInches(stock.getTopMargin()) << toInches(stock.getRowSeparation())
           << toInches(stock.getColumnSeparation());
    return runAction(query, names, values);
}

// Stores the product row and its regions as one unit. If a region cannot be written, or the
// template has none, the product row is rolled back too. The name is trimmed in the caller's
// template even when the product is refused.
bool clsTemplateDB::addProduct(clsTemplateInfo* stock)
{
    if (!stock)
        return false;
    try {
        stock->setProductName(stock->getProductName().trimmed());
        const QString name = stock->getProductName();
        if (isProductPresent(name))
            return false;
        // The row goes in first, and the && keeps the regions from being tried when that fails.
        // The lambda may hold references to the locals, because it is run before inTransaction
        // returns.
        return inTransaction([&] {
            return writeProductRow(QStringLiteral("insertProduct"), *stock, QString(), name)
                   && addRegion(stock->getClipObjects().get(), name);
        });
    } catch (const std::exception& e) {
        reportUnexpected("addProduct", e);
        return false;
    }
}

// Replaces the row and the whole set of regions; regions are not compared or updated one by one.
// Any failure, including a template without regions, rolls back to the old row and the old
// regions.
bool clsTemplateDB::updateProduct(clsTemplateInfo* stock, const QString& oldProductName)
{
    if (!stock)
        return false;
    try {
        const QString oldName = oldProductName.trimmed();
        stock->setProductName(stock->getProductName().trimmed());
        const QString newName = stock->getProductName();
        if (newName.compare(oldName, Qt::CaseInsensitive) != 0 && isProductPresent(newName))
            return false;
        if (!isProductPresent(oldName))
            return false;
        return inTransaction([&] {
            // The order matters. The row is renamed first, so the regions are then deleted and
            // written under the new name. Deleting after inserting would remove the new regions as
            // well.
            return writeProductRow(QStringLiteral("updateProduct"), *stock, newName, oldName) && deleteRegion(newName)
                   && addRegion(stock->getClipObjects().get(), newName);
        });
    } catch (const std::exception& e) {
        reportUnexpected("updateProduct", e);
        return false;
    }
}

// False when the product does not exist, and then no delete is sent. The same check guards the
// deletes of groups and categories.
bool clsTemplateDB::deleteProduct(const QString& productName)
{
    const QString name = productName.trimmed();
    if (!isProductPresent(name))
        return false;
    return runAction(QStringLiteral("deleteProduct"), {QStringLiteral("product_name_")}, {name});
}

// Both ends must exist and must not be linked yet; an existing link answers false and not true. A
// caller that only wants the link to be there has to allow for that.
bool clsTemplateDB::addCategoryInGroup(const QString& groupName, const QString& categoryName)
{
    const QString group = groupName.trimmed();
    const QString category = categoryName.trimmed();
    if (!isGroupPresent(group) || !isCategoryPresent(category) || isCategoryPresentInGroup(group, category))
        return false;
    return runAction(QStringLiteral("insertGroupedCategories"),
                     {QStringLiteral("group_name_"), QStringLiteral("category_name_")}, {group, category});
}

// Differs from addCategoryInGroup in one point: an existing link is not looked for, so what a
// repeated insert does is up to the stored query and the database.
bool clsTemplateDB::addGroupCategories(const QString& groupName, const QString& categoryName)
{
    const QString group = groupName.trimmed();
    const QString category = categoryName.trimmed();
    if (!isGroupPresent(group) || !isCategoryPresent(category))
        return false;
    return runAction(QStringLiteral("insertGroupedCategories"),
                     {QStringLiteral("group_name_"), QStringLiteral("category_name_")}, {group, category});
}

// Removes the group's links to its categories through one query; a group that does not exist
// answers false.
bool clsTemplateDB::deleteGroupCategoriesForGroupName(const QString& groupName)
{
    const QString group = groupName.trimmed();
    if (!isGroupPresent(group))
        return false;
    return runAction(QStringLiteral("deleteGroupedCategoriesForGroup"), {QStringLiteral("group_name_")}, {group});
}

bool clsTemplateDB::addProductInCategory(const QString& categoryName, const QString& productName)
{
    const QString category = categoryName.trimmed();
    const QString product = productName.trimmed();
    if (!isCategoryPresent(category) || !isProductPresent(product) || isProductPresentInCategory(category, product))
        return false;
    return runAction(QStringLiteral("insertCategorizedProduct"),
                     {QStringLiteral("category_name_"), QStringLiteral("product_name_")}, {category, product});
}

bool clsTemplateDB::deleteCategorizedProductsForCategory(const QString& categoryName)
{
    const QString category = categoryName.trimmed();
    if (!isCategoryPresent(category))
        return false;
    return runAction(QStringLiteral("deleteCategorizedProductsForCategory"), {QStringLiteral("category_name_")},
                     {category});
}

// Makes the links of a group or category equal to the entries of a list: the old links are
// deleted, then one is inserted for each entry that exists. With old links A and B and a list of
// B, C and an unknown X, the result is B and C. An empty list leaves the owner without links and
// still answers true.
bool clsTemplateDB::replaceLinksFromList(const QString& ownerName, const infCatalogueBox* list, bool groups)
{
    const QString owner = ownerName.trimmed();
    if (!list || !(groups ? isGroupPresent(owner) : isCategoryPresent(owner)))
        return false;
    try {
        // Delete and inserts share a transaction, so a failed insert brings the old links back.
        return inTransaction([&] {
            if (groups)
                runAction(QStringLiteral("deleteGroupedCategoriesForGroup"), {QStringLiteral("group_name_")}, {owner});
            else
                runAction(QStringLiteral("deleteCategorizedProductsForCategory"), {QStringLiteral("category_name_")},
                          {owner});
            const int n = list->count();
            for (int i = 0; i < n; ++i) {
                const QString item = list->itemText(i).trimmed();
                // An entry that is no longer in the catalogue is passed over and does not fail the
                // others.
                if (!(groups ? isCategoryPresent(item) : isProductPresent(item)))
                    continue;
                const bool ok = groups ? runAction(QStringLiteral("insertGroupedCategories"),
                                                   {QStringLiteral("group_name_"), QStringLiteral("category_name_")},
                                                   {owner, item})
                                       : runAction(QStringLiteral("insertCategorizedProduct"),
                                                   {QStringLiteral("category_name_"), QStringLiteral("product_name_")},
                                                   {owner, item});
                if (!ok)
                    return false;
            }
            return true;
        });
    } catch (const std::exception& e) {
        // The report names the public method that was called, since both of them run through this
        // helper.
        reportUnexpected(groups ? "updateGroupCategoriesForGroupName" : "updateCategorizedProductsForCategory", e);
        return false;
    }
}

bool clsTemplateDB::updateGroupCategoriesForGroupName(const QString& groupName, const infCatalogueBox* list)
{
    return replaceLinksFromList(groupName, list, true);
}

bool clsTemplateDB::updateCategorizedProductsForCategory(const QString& categoryName, const infCatalogueBox* list)
{
    return replaceLinksFromList(categoryName, list, false);
}

// Links or unlinks the selected entries of a list, in one transaction. The groups flag chooses
// between categories of a group and products of a category, and add chooses the direction. False
// means that the owner is missing or that a query failed, and then none of the changes is kept.
bool clsTemplateDB::editSelection(const QString& ownerName, const infCatalogueBox* list, bool groups, bool add)
{
    const QString owner = ownerName.trimmed();
    if (!(groups ? isGroupPresent(owner) : isCategoryPresent(owner)))
        return false;
    const QStringList selected = modCatalogueBox::getSelectedItems(list);
    // Nothing selected is a success with nothing to do, and no transaction is begun for it.
    if (selected.isEmpty())
        return true;
    try {
        return inTransaction([&] {
            for (const QString& item : selected) {
                if (!(groups ? isCategoryPresent(item) : isProductPresent(item)))
                    continue;
                const bool linked = groups ? isCategoryPresentInGroup(owner, item) : isProductPresentInCategory(owner, item);
                // Skips entries already in the wanted state: when adding, those that are linked;
                // when removing, those that are not. Selecting A and B for adding while A is
                // linked inserts only B, so the insert is not repeated for A.
                if (linked == add)
                    continue;
                QString query;
                if (groups)
                    query = add ? QStringLiteral("insertGroupedCategories")
                                : QStringLiteral("deleteGroupedCategoriesForSelectedCategory");
                else
                    query = add ? QStringLiteral("insertCategorizedProduct")
                                : QStringLiteral("deleteCategorizedProductsForSelectedProduct");
                const QStringList names = groups ? QStringList{QStringLiteral("group_name_"), QStringLiteral("category_name_")}
                                                 : QStringList{QStringLiteral("category_name_"), QStringLiteral("product_name_")};
                if (!runAction(query, names, {owner, item}))
                    return false;
            }
            return true;
        });
    } catch (const std::exception& e) {
        reportUnexpected("editSelection", e);
        return false;
    }
}

// The outcome is not passed on. Code that depends on it calls editSelection directly, as
// copySelectedProductsToCategory does.
void clsTemplateDB::addSelectedProductsInCategory(const QString& categoryName, const infCatalogueBox* list)
{
    editSelection(categoryName, list, false, true);
}

void clsTemplateDB::deleteSelectedProductsFromCategory(const QString& categoryName, const infCatalogueBox* list)
{
    editSelection(categoryName, list, false, false);
}

bool clsTemplateDB::addSelectedCategoriesInGroup(const QString& groupName, const infCatalogueBox* list)
{
    return editSelection(groupName, list, true, true);
}

bool clsTemplateDB::deleteSelectedCategoriesFromGroup(const QString& groupName, const infCatalogueBox* list)
{
    return editSelection(groupName, list, true, false);
}

// Copy and removal are two transactions, one after the other. If the removal fails, the categories
// stay linked to both groups, so no link is lost. The selection is read again for the removal, so
// it must not change between the two calls.
void clsTemplateDB::copySelectedCategoriesToGroup(const QString& targetGroup, const QString& sourceGroup,
                                                  const infCatalogueBox* list, bool move)
{
    // A move keeps the source's links when the copy did not go in.
    if (addSelectedCategoriesInGroup(targetGroup, list) && move)
        deleteSelectedCategoriesFromGroup(sourceGroup, list);
}

void clsTemplateDB::copySelectedProductsToCategory(const QString& targetCategory, const QString& sourceCategory,
                                                   const infCatalogueBox* list, bool move)
{
    // editSelection is called directly here because addSelectedProductsInCategory returns nothing,
    // and the move has to know whether the copy succeeded. Products already linked to the target
    // count as copied, so a move still removes them from the source.
    if (editSelection(targetCategory, list, false, true) && move)
        deleteSelectedProductsFromCategory(sourceCategory, list);
}
