/*
 * Keeps the settings of one column, turns its values and default into display text, and reads and
 * writes the whole as tagged text. The data entry type sits in the formatting object but has to
 * suit the column type, so setColumnInfo, setDataEntryType and readObject finish by fitting one to
 * the other. Copying works by content: the formatting and bounds objects made in the constructor
 * stay with this column and are filled from the source. Reading also accepts earlier tag names and
 * converts default formulas stored with a negative parameter.
 */
#include "data/format/clsWDOColumnAttributes.h"

#include "base/modClasses.h"
#include "data/format/modFormatIO.h"
#include "data/query/modWDOSQL.h"
#include "data/query/modWDOUpdateFormula.h"
#include "platform/recordset/AdoTypes.h"

#include <QDateTime>
#include <QLocale>

RALLYON_REGISTER_CLASS(clsWDOColumnAttributes);

namespace {
// Tries the C locale before the regional one, so a number written with a decimal point reads the
// same under any regional setting. Surrounding blanks are ignored, and false means that neither
// form fits.
bool readNumber(const QString& text, double& value)
{
    bool ok = false;
    value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale().toDouble(text.trimmed(), &ok);
    return ok;
}
} // namespace

// The two objects are created once and later only refilled, so the column's own code uses them
// without null tests and a pointer handed out by a getter stays tied to this column.
clsWDOColumnAttributes::clsWDOColumnAttributes()
    : m_columnFormatting(std::make_shared<clsDBColumnFormatting>()), m_columnBounds(std::make_shared<clsBoundingBox>())
{
    m_columnBounds->setBounds(0, 0, 0, 0);
    m_columnFormatting->setDataEntryType(getDefaultDataEntryTypeForDataType(m_columnType));
}

void clsWDOColumnAttributes::setColumnInfo(const QString& name, int adoType, bool isAutoNumber)
{
    m_columnName = name;
    m_columnType = adoType;
    m_isAutoNumber = isAutoNumber;
    verifyDataEntryType();
}

int clsWDOColumnAttributes::getDefaultDataEntryTypeForDataType(int adoType)
{
    return AdoTypeUtilities::isBinaryType(adoType) ? detBinaryImage : detNone;
}

// Values go through QVariant's conversions, so one that cannot become a number is stored as 0. An
// unknown code changes nothing.
void clsWDOColumnAttributes::setColumnAppearance(int code, const QVariant& value)
{
    switch (code) {
    case caCaption: m_caption = value.toString(); break;
    case caCaptionForeColor: m_captionForeColor = value.toInt(); break;
    case caCaptionBackColor: m_captionBackColor = value.toInt(); break;
    case caCaptionFontStyle: m_captionFontStyle = value.toInt(); break;
    case caCaptionPlacement: m_captionPlacement = value.toInt(); break;
    case caDataForeColor: m_dataForeColor = value.toInt(); break;
    case caDataBackColor: m_dataBackColor = value.toInt(); break;
    case caDataFontStyle: m_dataFontStyle = value.toInt(); break;
    case caVisible: m_isVisible = value.toBool(); break;
    case caReadOnly: m_isReadOnly = value.toBool(); break;
    case caRequired: m_isRequired = value.toBool(); break;
    default: break;
    }
}

// The stored placement stays untouched behind the answer for a binary column and counts again if
// the column later gets another type.
int clsWDOColumnAttributes::getCaptionPlacement() const
{
    return AdoTypeUtilities::isBinaryType(m_columnType) ? cpAbove : m_captionPlacement;
}

void clsWDOColumnAttributes::setDataEntryType(int type)
{
    // The wish is stored first and then corrected: detText asked for on a numeric column ends as
    // detNumeric.
    m_columnFormatting->setDataEntryType(type);
    verifyDataEntryType();
}

// Chooses the nearest entry type the column type permits. A drop-down list survives on date,
// numeric and text columns, while binary, boolean and variant columns have one fixed entry type. A
// column type that matches no branch keeps what it has.
void clsWDOColumnAttributes::verifyDataEntryType()
{
    const int type = m_columnType;
    const int entry = m_columnFormatting->getDataEntryType();
    int fitted = entry;
    if (AdoTypeUtilities::isBinaryType(type))
        fitted = detBinaryImage;
    else if (AdoTypeUtilities::isBooleanType(type))
        fitted = detBoolean;
    else if (AdoTypeUtilities::isDateType(type))
        fitted = (entry == detDateTime || entry == detDropDownList) ? entry : detDateTime;
    else if (AdoTypeUtilities::isNumericType(type) || type == Ado::adVarNumeric)
        fitted = (entry == detNumeric || entry == detDropDownList) ? entry : detNumeric;
    else if (AdoTypeUtilities::isTextType(type))
        fitted = entry == detBinaryImage ? detText : entry;
    else if (type == Ado::adVariant)
        fitted = detText;
    if (fitted != entry)
        m_columnFormatting->setDataEntryType(fitted);
}

void clsWDOColumnAttributes::setColumnFormatting(const clsDBColumnFormatting* formatting)
{
    m_columnFormatting->assignObject(formatting);
}

void clsWDOColumnAttributes::setFlexGridColumnWidth(int width)
{
    // Small widths are raised, not refused: 120 gives 300, and so do 0 and -2, while -1 passes
    // through as the mark for no width.
    m_flexGridColumnWidth = (width == -1 || width >= 300) ? width : 300;
}

QString clsWDOColumnAttributes::getDisplayCaption() const
{
    return m_caption.trimmed().isEmpty() ? m_columnName : m_caption;
}

void clsWDOColumnAttributes::setColumnBounds(const clsBoundingBox* box)
{
    const clsBoundingBox defaults;
    m_columnBounds->assignObject(box ? box : &defaults);
}

void clsWDOColumnAttributes::setColumnDimensions(int left, int top, int width, int height)
{
    m_columnBounds->setBounds(left, top, width, height);
}

void clsWDOColumnAttributes::renameTable(const QString& oldTableName, const QString& newTableName)
{
    m_columnName = modWDOSQL::renameTableInQualifiedName(m_columnName, oldTableName, newTableName);
}

void clsWDOColumnAttributes::renameColumn(const QString& tableName, const QString& oldColumnName,
                                          const QString& newColumnName)
{
    m_columnName = modWDOSQL::renameColumnInQualifiedName(m_columnName, tableName, oldColumnName, newColumnName);
}

// Without a formula, a stored default counts for a drop-down list and is otherwise ignored. With
// one, modWDOUpdateFormula computes the value and gets the stored default through a callback.
QString clsWDOColumnAttributes::getUpdatedDefaultValue() const
{
    if (m_defaultValueUpdateFormula == ufNone)
        return getDataEntryType() == detDropDownList ? m_defaultValue : QString();
    const QVariant value =
        modWDOUpdateFormula::getUpdatedValue(m_defaultValueUpdateFormula, [this] { return m_defaultValue; }, QVariant());
    // Date formulas give typed values; a default is shown as regional text.
    if (value.typeId() == QMetaType::QDate)
        return QLocale().toString(value.toDate(), QLocale::ShortFormat);
    // Date and time are formatted apart because a single format type would make both short or both
    // long.
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        return QLocale().toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ')
            + QLocale().toString(moment.time(), QLocale::LongFormat);
    }
    return value.isValid() ? value.toString() : QString();
}

// readObject runs this after loading; setDefaultValue and setDataEntryType do not, so a change
// made through them leaves the formula as it was. For example, a numeric drop-down column with
// default "3" gets ufSpecificValue, and one with an empty default gets ufNone.
void clsWDOColumnAttributes::verifyDefaultValueFormula()
{
    if (getDataEntryType() != detDropDownList)
        return;
    if (m_defaultValue.isEmpty())
        m_defaultValueUpdateFormula = ufNone;
    else
        m_defaultValueUpdateFormula = AdoTypeUtilities::isDateType(m_columnType) ? ufSetDateTime : ufSpecificValue;
}

// Touches placing and look alone: caption text, formatting, default value, grid width and the
// required and read-only marks survive.
void clsWDOColumnAttributes::resetColumnAttributes(int tabIndex)
{
    m_columnBounds->setBounds(0, 0, 0, 0);
    m_isVisible = true;
    m_captionFontStyle = 0;
    m_captionForeColor = 0;
    // -1 switches the caption background off, as isCaptionBackColorEnabled tests.
    m_captionBackColor = -1;
    m_captionPlacement = cpLeftRightAligned;
    m_dataFontStyle = 0;
    m_dataForeColor = 0;
    m_dataBackColor = 0xFFFFFF;
    m_tabIndex = tabIndex;
}

// A null source is refused and leaves this column unchanged, which is also how the overload below
// reports an object of another class.
bool clsWDOColumnAttributes::assignObject(const clsWDOColumnAttributes* other)
{
    if (!other)
        return false;
    if (other == this)
        return true;
    // Comes before the formatting is copied, since fitting the entry type may write into the old
    // formatting.
    setColumnInfo(other->m_columnName, other->m_columnType, other->m_isAutoNumber);
    m_scannerField = other->m_scannerField;
    m_caption = other->m_caption;
    m_captionFontStyle = other->m_captionFontStyle;
    m_captionForeColor = other->m_captionForeColor;
    m_captionBackColor = other->m_captionBackColor;
    // Copies the answer of the getter, so a copy of a binary column holds cpAbove itself.
    m_captionPlacement = other->getCaptionPlacement();
    m_dataFontStyle = other->m_dataFontStyle;
    m_dataForeColor = other->m_dataForeColor;
    m_dataBackColor = other->m_dataBackColor;
    m_maxInputLength = other->m_maxInputLength;
    m_tabIndex = other->m_tabIndex;
    m_isVisible = other->m_isVisible;
    m_isRequired = other->m_isRequired;
    m_isReadOnly = other->m_isReadOnly;
    m_defaultValue = other->m_defaultValue;
    m_defaultValueUpdateFormula = other->m_defaultValueUpdateFormula;
    m_saveFormattedData = other->m_saveFormattedData;
    setFlexGridColumnWidth(other->m_flexGridColumnWidth);
    // Fills this column's own box; sharing the pointer would let a later move of one column shift
    // the other.
    setColumnBounds(other->m_columnBounds.get());
    setColumnFormatting(other->m_columnFormatting.get());
    m_enableAutonumberProcessing = other->m_enableAutonumberProcessing;
    return true;
}

bool clsWDOColumnAttributes::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsWDOColumnAttributes*>(&other));
}

// The tab index is left out, so two columns that differ in tab position alone count as the same.
// Names are compared with regard to case.
bool clsWDOColumnAttributes::isSameAs(const clsWDOColumnAttributes* other) const
{
    if (!other)
        return false;
    return m_columnName == other->m_columnName && m_columnType == other->m_columnType
        && m_isAutoNumber == other->m_isAutoNumber && m_scannerField == other->m_scannerField
        && m_caption == other->m_caption && m_captionFontStyle == other->m_captionFontStyle
        && m_captionForeColor == other->m_captionForeColor && m_captionBackColor == other->m_captionBackColor
        && getCaptionPlacement() == other->getCaptionPlacement() && m_dataFontStyle == other->m_dataFontStyle
        && m_dataForeColor == other->m_dataForeColor && m_dataBackColor == other->m_dataBackColor
        && m_maxInputLength == other->m_maxInputLength && m_isVisible == other->m_isVisible
        && m_isRequired == other->m_isRequired && m_isReadOnly == other->m_isReadOnly
        && m_defaultValue == other->m_defaultValue
        && m_defaultValueUpdateFormula == other->m_defaultValueUpdateFormula
        && m_saveFormattedData == other->m_saveFormattedData
        && m_flexGridColumnWidth == other->m_flexGridColumnWidth
        && m_enableAutonumberProcessing == other->m_enableAutonumberProcessing
        && m_columnBounds->isSameAs(other->m_columnBounds.get())
        && m_columnFormatting->isSameAs(other->m_columnFormatting.get());
}

QString clsWDOColumnAttributes::getFormattedData(const QVariant& value) const
{
    if (getDataEntryType() == detBinaryImage)
        return value.toString();
    return m_columnFormatting->getFormattedData(value);
}

QImage clsWDOColumnAttributes::getFormattedImage(const QImage& picture) const
{
    return m_columnFormatting->getFormattedImage(picture);
}

// Tag names here must match those in readObject, because an item the reader does not find is
// replaced by a fallback.
QString clsWDOColumnAttributes::writeObject() const
{
    const auto& s = modFormatIO::serializer();
    QString content;
    content += s.writeString(QStringLiteral("ColumnName"), m_columnName);
    content += s.writeValue(QStringLiteral("ColumnType"), m_columnType);
    content += s.writeBoolean(QStringLiteral("IsAutoNumber"), m_isAutoNumber);
    content += s.writeValue(QStringLiteral("ScannerField"), m_scannerField);
    content += s.writeString(QStringLiteral("Caption"), m_caption);
    content += s.writeValue(QStringLiteral("CaptionFontStyle"), m_captionFontStyle);
    content += s.writeValue(QStringLiteral("CaptionForeColor"), m_captionForeColor);
    content += s.writeValue(QStringLiteral("CaptionBackColor"), m_captionBackColor);
    content += s.writeValue(QStringLiteral("CaptionPlacement"), getCaptionPlacement());
    content += s.writeValue(QStringLiteral("DataFontStyle"), m_dataFontStyle);
    content += s.writeValue(QStringLiteral("DataForeColor"), m_dataForeColor);
    content += s.writeValue(QStringLiteral("DataBackColor"), m_dataBackColor);
    content += s.writeValue(QStringLiteral("MaxInputLength"), m_maxInputLength);
    content += s.writeValue(QStringLiteral("TabIndex"), m_tabIndex);
    content += s.writeString(QStringLiteral("DefaultValue"), m_defaultValue);
    content += s.writeValue(QStringLiteral("DefaultValueUpdateFormula"), m_defaultValueUpdateFormula);
    content += s.writeBoolean(QStringLiteral("IsVisible"), m_isVisible);
    content += s.writeBoolean(QStringLiteral("IsRequired"), m_isRequired);
    content += s.writeBoolean(QStringLiteral("IsReadOnly"), m_isReadOnly);
    content += s.writeBoolean(QStringLiteral("SaveFormattedData"), m_saveFormattedData);
    content += s.writeValue(QStringLiteral("FlexGridColumnWidth"), m_flexGridColumnWidth);
    // The box text is wrapped here under a tag of the column's choosing, while the formatting is
    // added as it writes itself, to be found again by its own save tag.
    content += s.writeBlock(QStringLiteral("ColumnBounds"), m_columnBounds->writeObject());
    content += m_columnFormatting->writeObject();
    content += s.writeBoolean(QStringLiteral("EnableAutonumberProcessing"), m_enableAutonumberProcessing);
    return s.writeBlock(getSaveTag(), content);
}

// Many items missing from the text take a fixed fallback. The default formula, grid width and
// bounds keep their present values instead, so the result then depends on the object read into.
bool clsWDOColumnAttributes::readObject(const QString& input)
{
    if (input.isEmpty())
        return true;
    const auto& s = modFormatIO::serializer();
    // Older texts named the first two items "FieldName" and "FieldType".
    QString text = TaggedTextSerializer::renameTag(input, QStringLiteral("FieldName"), QStringLiteral("ColumnName"));
    text = TaggedTextSerializer::renameTag(text, QStringLiteral("FieldType"), QStringLiteral("ColumnType"));

    const QVariant type = s.readValue(text, QStringLiteral("ColumnType"));
    bool ok = false;
    const int columnType = type.isValid() ? type.toString().toInt(&ok) : 0;
    // Name, type and autonumber mark are taken together or not at all: without a ColumnType that
    // is a whole number, the three keep their present values.
    if (ok)
        setColumnInfo(s.readString(text, QStringLiteral("ColumnName"), QString()), columnType,
                      s.readBoolean(text, QStringLiteral("IsAutoNumber"), false));
    m_scannerField = s.readInt(text, QStringLiteral("ScannerField"), -1);
    m_caption = s.readString(text, QStringLiteral("Caption"), QString());
    m_captionFontStyle = s.readInt(text, QStringLiteral("CaptionFontStyle"), 0);
    m_captionForeColor = s.readInt(text, QStringLiteral("CaptionForeColor"), 0);
    // Text without this item means no caption background, unlike a new column, which starts with
    // the button face colour.
    m_captionBackColor = s.readInt(text, QStringLiteral("CaptionBackColor"), -1);
    m_captionPlacement = s.readInt(text, QStringLiteral("CaptionPlacement"), cpLeftRightAligned);
    m_dataFontStyle = s.readInt(text, QStringLiteral("DataFontStyle"), 0);
    m_dataForeColor = s.readInt(text, QStringLiteral("DataForeColor"), 0);
    m_dataBackColor = s.readInt(text, QStringLiteral("DataBackColor"), 0xFFFFFF);
    m_maxInputLength = s.readInt(text, QStringLiteral("MaxInputLength"), 0);
    m_tabIndex = s.readInt(text, QStringLiteral("TabIndex"), kNoTabIndex);
    m_isVisible = s.readBoolean(text, QStringLiteral("IsVisible"), true);
    m_isRequired = s.readBoolean(text, QStringLiteral("IsRequired"), false);
    m_isReadOnly = s.readBoolean(text, QStringLiteral("IsReadOnly"), false);
    m_saveFormattedData = s.readBoolean(text, QStringLiteral("SaveFormattedData"), false);
    m_defaultValue = s.readString(text, QStringLiteral("DefaultValue"), QString());
    m_defaultValueUpdateFormula = s.readInt(text, QStringLiteral("DefaultValueUpdateFormula"), m_defaultValueUpdateFormula);

    // Older texts kept a negative parameter with the increasing formula.
    static const int increasing[] = {ufIncrementNumber, ufCurrentDatePlusDays, ufCurrentDateTimePlusHours,
                                     ufCurrentDateTimePlusMinutes};
    // Pairs with the array above by index, so both need the same order and the loop bound must
    // match their length.
    static const int decreasing[] = {ufDecrementNumber, ufCurrentDateMinusDays, ufCurrentDateTimeMinusHours,
                                     ufCurrentDateTimeMinusMinutes};
    double parameter = 0;
    for (int i = 0; i < 4; ++i) {
        // ufIncrementNumber with "-5" becomes ufDecrementNumber with "5". Text that is no number,
        // and parameters from zero up, stay as they are.
        if (m_defaultValueUpdateFormula == increasing[i] && readNumber(m_defaultValue, parameter) && parameter < 0) {
            m_defaultValueUpdateFormula = decreasing[i];
            m_defaultValue = QString::number(-parameter, 'g', 15);
            break;
        }
    }

    setFlexGridColumnWidth(s.readInt(text, QStringLiteral("FlexGridColumnWidth"), m_flexGridColumnWidth));
    const QString bounds = s.readBlock(text, QStringLiteral("ColumnBounds"));
    if (!bounds.isEmpty())
        m_columnBounds->readObject(bounds);
    const QString formattingTag = m_columnFormatting->getSaveTag();
    // Without a block of its own, the formatting looks for its items directly among the column's.
    if (s.hasTag(text, formattingTag))
        m_columnFormatting->readObject(s.readBlock(text, formattingTag));
    else
        m_columnFormatting->readObject(text);
    m_enableAutonumberProcessing = s.readBoolean(text, QStringLiteral("EnableAutonumberProcessing"), true);
    verifyDefaultValueFormula();
    // setColumnInfo may already have fitted the entry type, but the formatting read since then may
    // have brought another one.
    verifyDataEntryType();
    return true;
}
