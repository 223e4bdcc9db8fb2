/*
 * Finds a partner for a name, a database column or a scanner field, by trying ever looser
 * comparisons. A token-value pair carries the work: its token is the name to place and its value
 * the match found, and a pair that already has a value is left alone. The key-field functions
 * offer column names as candidates, while the scanner function turns this round and looks for a
 * column's name among the scanner captions. The synonym table is filled at the first synonym
 * lookup and then kept, so a later change of language does not reach it.
 */
#include "tracking/modFieldMapping.h"

#include "base/modCLShare.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/query/modWDOQueryUtil.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "text/modProductCaption.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsPGKeyFields.h"
#include "tracking/modAddObjectsKeyFields.h"
#include "util/clsTokenValuePair.h"
#include "util/clsTokenValuePairList.h"

namespace modFieldMapping {

namespace {

// Built on first use, so it carries the key-field captions of the language then in use.
QStringList& synonymTable()
{
    static QStringList table;
    return table;
}

void buildSynonymList()
{
    // Adds the key field's current caption to an entry, so a field is still recognised when its
    // caption has been translated or renamed.
    const auto k = [](int keyField) { return getKeyFieldSynonym(keyField); };
    // Two names are synonyms when a single entry holds both. "Dept" and "Purpose" do not match, as
    // they stand in different entries, but "Department" stands in both entries and matches either.
    // Person and item names share entries, so "Part Name" can also land on a column called
    // "FirstName".
    synonymTable() = {
        QStringLiteral("(id)(idnumber)(membershipnumber)(membershipid)(memberid)(customernumber)(employeeid)(studentid)") + k(0)
            + QStringLiteral("(id)(idnumber)(partnumber)(partid)(partcode)(productnumber)(productid)(productcode)(itemnumber)(itemid)(itemcode)"),
        QStringLiteral("(firstname)(fname)(fn)(given name)(name)") + k(1) + k(5) + QStringLiteral("(partname)(productname)(itemname)(model)"),
        QStringLiteral("(lastname)(lname)(ln)(surname)(family name)") + k(2) + k(6),
        QStringLiteral("(company)(companyname)(organization)(institute)(representing)") + k(3) + k(7)
            + QStringLiteral("(company)(companyname)(manufacturer)(make)(brand)"),
        QStringLiteral("(department)(unit)(agency)(dept)"),
        QStringLiteral("(department/purpose)(department)(purpose)(reasonforvisit)(reason)"),
        QStringLiteral("(address)(addr)(address1)(street)"),
        QStringLiteral("(photo)(picture)(image)(photograph)(snap)(face)"),
        QStringLiteral("(phone)(ph)(telephone)(tel)(homephone)(workphone)(mobile)(mobilephone)"),
        QStringLiteral("(state)(province)(territory)(st)"),
        QStringLiteral("(zip)(postal)(pin)(postalcode)(zipcode)"),
        QStringLiteral("(email)(emailaddress)"),
        QStringLiteral("(isactive)(active)(enabled)(current)(valid)"),
        QStringLiteral("(arrivalinfo)(lastaction)(arrivalData)(actionData)(status)(arrivalstatus)") + k(14),
        QStringLiteral("(startson)(startdate)(begindate)(hiredate)(hiredon)(arrivaldate)(arriveson)(activationdate)(validfrom)(validstarting)")
            + k(15),
        QStringLiteral("(expireson)(expiresdate)(expiredate)(expirationdate)(enddate)(departuredate)(terminateson)(terminationdate)(validtill)(validthrough)"),
        QStringLiteral("(dob)(dateofbirth)(birthdate)(birthday)"),
        QStringLiteral("(visitcount)(numofvisits)(numberofvisits)(numofdays)(numberofdays)"),
        QStringLiteral("(maxvisits)(maximumvisits)(visitlimit)(allowedvisits)(allowedentries)(validfor)(maxdays)"),
        QStringLiteral("(ssn)(socialsecurity)(socialsecuritynumber)"),
    };
    // Entries are searched in their normalised form: "(given name)" stands for givenname.
    for (QString& entry : synonymTable())
        entry = normalizeFieldName(entry);
}

// Returns true in every case, so that a matcher can store its find and report success in one
// statement.
bool store(clsTokenValuePair* pair, const QString& candidate)
{
    pair->setValue(candidate);
    return true;
}

// A null value and an empty text both convert to an empty string, so both count as unmapped.
bool isEmptyPair(const clsTokenValuePair* pair) { return pair->getValue().toString().isEmpty(); }

// True for Yes.
bool askDatabaseSourceChanged()
{
    using namespace modCLShare;
    const QString text = QStringLiteral("You have changed the database source. As a result, some field mappings may no "
                                        "longer be valid. \r\n\r\nWould you like to re-map the key fields?\r\n\r\n"
                                        "Click Yes to automatically re-map the fields.\r\nClick No to continue using the "
                                        "current fields mappings.");
    // Any answer but Yes counts as No, and the caller then stops before it has touched a mapping.
    return showMessage(text, vbYesNo + vbQuestion, QStringLiteral("Database Source Changed"), true, {}) == vbYes;
}

} // namespace

// Letter case is kept, so callers must compare the result without regard to case. "First_Name" and
// "First-Name" both become "FirstName"; other characters stay, as the slash in
// "Department/Purpose" does.
QString normalizeFieldName(const QString& name)
{
    QString n = name;
    n.replace(u'-', u' ').replace(u'_', u' ');
    n.remove(u' ');
    return n;
}

QString getKeyFieldSynonym(int keyField)
{
    // The parentheses mark where a name starts and ends. Without them a search for "id" would also
    // succeed inside "idnumber".
    return QLatin1Char('(') + normalizeFieldName(modProductCaption::captionKeyFieldName(keyField)) + QLatin1Char(')');
}

// Stores the candidate's own spelling, not the token's, because the value has to name the column
// as the list gives it. With several matches the first candidate wins.
bool mapByExactName(clsTokenValuePair* pair, const QStringList& candidates)
{
    for (const QString& c : candidates)
        if (c.compare(pair->getToken(), Qt::CaseInsensitive) == 0)
            return store(pair, c);
    return false;
}

bool mapByNormalizedName(clsTokenValuePair* pair, const QStringList& candidates)
{
    // Both sides are normalised before the comparison, so the token "Postal Code" finds a column
    // "postal_code"; the stored value is still "postal_code", as the candidate is written.
    const QString token = normalizeFieldName(pair->getToken());
    for (const QString& c : candidates)
        if (normalizeFieldName(c).compare(token, Qt::CaseInsensitive) == 0)
            return store(pair, c);
    return false;
}

bool mapBySynonym(clsTokenValuePair* pair, const QStringList& candidates)
{
    // Nothing empties the table again, so this builds it once per run.
    if (synonymTable().isEmpty())
        buildSynonymList();
    const QString token = QLatin1Char('(') + normalizeFieldName(pair->getToken()) + QLatin1Char(')');
    // The order of the candidates decides, not the order of the synonyms. For the token "First
    // Name" and the columns "Name", "FName", the result is "Name", because it comes first and
    // shares an entry with "(firstname)".
    for (const QString& c : candidates) {
        const QString candidate = QLatin1Char('(') + normalizeFieldName(c) + QLatin1Char(')');
        for (const QString& entry : synonymTable())
            if (entry.contains(candidate, Qt::CaseInsensitive) && entry.contains(token, Qt::CaseInsensitive))
                return store(pair, c);
    }
    return false;
}

void autoMapTokenValuePair(clsTokenValuePair* pair, const QStringList& candidates)
{
    if (!pair || !isEmptyPair(pair))
        return;
    // The strictest comparison goes first, so a loose synonym cannot take the place of a column
    // that bears the name itself. If none of the three matches, the pair stays empty. Candidates
    // are not used up: two pairs can end with the same column.
    if (!mapByExactName(pair, candidates) && !mapByNormalizedName(pair, candidates))
        mapBySynonym(pair, candidates);
}

bool autoMapFieldsByName(clsTokenValuePairList* mappings, const QStringList& candidates)
{
    if (!mappings)
        return false;
    // The list counts from 1. The true returned below means that the list was worked through, not
    // that a match was found.
    for (int i = 1; i <= mappings->getNumberOfTokenValuePairs(); ++i)
        autoMapTokenValuePair(mappings->getTokenValuePairAtIndex(i).get(), candidates);
    return true;
}

bool autoMapKeyFieldsForNewColumnList(clsPGKeyFields* keyFields, const clsWDOXColumnList* columns)
{
    if (!keyFields || !columns)
        return false;
    // Without column names the function gives up here, before the caller's mappings are replaced,
    // so an unreadable column list does not wipe them.
    const QStringList names = columns->getColumnNames();
    if (names.isEmpty())
        return false;
    clsTokenValuePairList pairs;
    // A pair is added for each key field, mapped or not, in the order of the key-field numbers.
    for (int k = 0; k < kKeyFieldCount; ++k) {
        const QString caption = modProductCaption::captionKeyFieldName(k);
        const QString current = keyFields->getKeyField(k);
        clsTokenValuePair pair;
        pair.setToken(caption);
        if (!current.isEmpty() && columns->doesColumnExist(current))
            pair.setValue(current);
        else {
            // The empty text makes the pair count as unmapped, which autoMapTokenValuePair
            // requires, and it is what remains when no column fits.
            pair.setValue(QString());
            autoMapTokenValuePair(&pair, names);
        }
        // The signature captions repeat: the check-in and check-out signatures keep their columns.
        pairs.addTokenValuePairObject(&pair);
    }
    keyFields->setFieldMappings(&pairs);
    return true;
}

bool autoMapKeyFieldsForCardSource(clsAdminResCardSource* cardSource, bool askFirst, bool addToDesign)
{
    if (!cardSource)
        return false;
    if (askFirst && !askDatabaseSourceChanged())
        return false;
    // The mapping is done on a copy, so the group keeps its old key fields if no columns can be
    // read.
    clsPGKeyFields copy;
    copy.assignObject(&cardSource->getKeyFields());
    const auto session = cardSource->getWDOSession();
    // The group hands out a copy of its session, which knows its columns only once connected.
    if (session && !session->getWDOXColumnList())
        session->synchronizeSession(false);
    // Fetched anew, because the connection made just above may have supplied the list that was
    // missing before.
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    if (!autoMapKeyFieldsForNewColumnList(&copy, columns.get()))
        return false;
    // From here on the new mapping is stored, whatever placing the fields on the design returns.
    cardSource->setKeyFields(&copy);
    if (!addToDesign)
        return true;
    return modAddObjects::addKeyFieldObjectsToDocument(cardSource->getDocument().get(), &copy);
}

bool autoMapScannerFields(clsWDOColumnAttributesList* attributes, const clsTokenValuePairList* textFieldNumbers,
                          const QStringList& textFieldCaptions, const clsTokenValuePairList* imageFieldNumbers,
                          const QStringList& imageFieldCaptions)
{
    if (!attributes || !textFieldNumbers || !imageFieldNumbers)
        return false;
    for (int i = 1; i <= attributes->getNumberOfItems(); ++i) {
        // A scanner field of -1 means that none is assigned; a column with another number keeps
        // it.
        const auto column = attributes->getColumnAttriubtesAtIndex(i);
        if (!column || column->getScannerField() != -1)
            continue;
        const bool binary = modWDOQueryUtil::isBinaryType(column->getColumnType());
        const clsTokenValuePairList* numbers = binary ? imageFieldNumbers : textFieldNumbers;
        const QStringList& captions = binary ? imageFieldCaptions : textFieldCaptions;
        // Turns a caption into its scanner field number. An unknown caption gives an invalid
        // QVariant, on which give() leaves the column at -1.
        const auto numberOf = [&](const QString& caption) {
            for (int n = 1; n <= numbers->getNumberOfTokenValuePairs(); ++n)
                if (numbers->getTokenAtIndex(n).compare(caption, Qt::CaseInsensitive) == 0)
                    return numbers->getValueAtIndex(n);
            return QVariant();
        };
        const auto give = [&](const QString& caption) {
            const QVariant number = numberOf(caption);
            if (number.isValid())
                column->setScannerField(number.toInt());
        };
        const auto has = [&](const QString& caption) {
            for (const QString& c : captions)
                if (c.compare(caption, Qt::CaseInsensitive) == 0)
                    return true;
            return false;
        };
        // Names whose scanner field is known, or that must get none.
        const QString special = normalizeFieldName(column->getColumnName().toLower());
        // Skipped on purpose: the general matching below would give a column named "ID" the
        // scanner's "id" field by exact name.
        if (special == QLatin1String("id") || special == QLatin1String("idnumber"))
            continue;
        if (special == QLatin1String("driverslicense") || special == QLatin1String("driverlicense")) {
            if (has(QStringLiteral("id")))
                give(QStringLiteral("id"));
            // Leaves the loop step even if the scanner offers no such caption, so a special name
            // never falls through to the general matching.
            continue;
        }
        if (special == QLatin1String("licensephoto")) {
            if (has(QStringLiteral("scanned document")))
                give(QStringLiteral("scanned document"));
            continue;
        }
        if (special == QLatin1String("streetaddress") || special == QLatin1String("addresss")) {
            if (has(QStringLiteral("address line 1")))
                give(QStringLiteral("address line 1"));
            continue;
        }
        // A throwaway pair lets the column name search the captions. For a column "Zip" and a
        // caption "Postal Code", the synonyms yield "Postal Code", and give() then looks up that
        // caption's number.
        clsTokenValuePair pair;
        pair.setToken(column->getColumnName());
        autoMapTokenValuePair(&pair, captions);
        const QString found = pair.getValue().toString().trimmed();
        if (!found.isEmpty())
            give(found);
    }
    return true;
}

} // namespace modFieldMapping
