/*
 * Declares the settings of one column as plain fields plus two owned objects, one for formatting
 * and one for the bounds. Plain setters store what they are given; setColumnInfo, setDataEntryType
 * and setFlexGridColumnWidth may adjust it. The data entry type is no field here but is read from
 * the formatting object. Several fields use -1 as the mark for unset, and
 * clsWDOColumnAttributesList tells columns apart by name.
 */
#pragma once

#include "data/format/clsDBColumnFormatting.h"
#include "data/query/clsWDOColumnValue.h"
#include "base/clsBoundingBox.h"
#include "base/infPersistentObject.h"

#include <QImage>
#include <QVariant>

#include <climits>
#include <memory>

// Where a column's caption stands beside its value.
enum CaptionPlacement : int { cpLeft = 0, cpLeftRightAligned = 1, cpAbove = 2, cpBelow = 3 };

// The appearance settings that setColumnAppearance sets by code.
enum ColumnAppearance : int {
    // A code outside these values is ignored by setColumnAppearance, so a new setting needs an
    // entry here and a case there.
    caCaption = 0,
    caCaptionForeColor = 1,
    caCaptionBackColor = 2,
    caCaptionFontStyle = 3,
    caCaptionPlacement = 4,
    caDataForeColor = 5,
    caDataBackColor = 6,
    caDataFontStyle = 7,
    caVisible = 8,
    caReadOnly = 9,
    caRequired = 10,
};

// How one column of a record view is captioned, placed, validated, defaulted, formatted and
// captured. Colours are Windows colour values (0x00BBGGRR, top bit set: a system colour).
class clsWDOColumnAttributes : public infPersistentObject
{
public:
    // The largest int, so a column without a tab position compares greater than one with a real
    // index and ends up behind it.
    static constexpr int kNoTabIndex = INT_MAX;
    // With the top bit set this becomes the negative int -2147483633, which stays distinct from
    // the -1 that switches the caption background off.
    static constexpr int kButtonFaceColor = int(0x8000000F);

    clsWDOColumnAttributes();

    bool assignObject(const clsWDOColumnAttributes* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("ColumnAttributes"); }
    QString getClassName() const override { return QStringLiteral("clsWDOColumnAttributes"); }

    // The name is the key by which the list finds the column, without regard to case. The type is
    // an ADO data type number, and setting it may change the data entry type.
    void setColumnInfo(const QString& name, int adoType, bool isAutoNumber);
    QString getColumnName() const { return m_columnName; }
    int getColumnType() const { return m_columnType; }
    bool getIsAutoNumber() const { return m_isAutoNumber; }
    // -1 stands for no scanner field; areScannerFieldsSet in the list looks for another value.
    void setScannerField(int field) { m_scannerField = field; }
    int getScannerField() const { return m_scannerField; }
    static int getDefaultDataEntryTypeForDataType(int adoType);
    // code: a ColumnAppearance.
    void setColumnAppearance(int code, const QVariant& value);
    void setCaption(const QString& caption) { m_caption = caption; }
    QString getCaption() const { return m_caption; }
    void setCaptionFontStyle(int style) { m_captionFontStyle = style; }
    int getCaptionFontStyle() const { return m_captionFontStyle; }
    void setCaptionForeColor(int color) { m_captionForeColor = color; }
    int getCaptionForeColor() const { return m_captionForeColor; }
    void setCaptionBackColor(int color) { m_captionBackColor = color; }
    int getCaptionBackColor() const { return m_captionBackColor; }
    // Tests for -1 alone, since system colours are negative ints too.
    bool isCaptionBackColorEnabled() const { return m_captionBackColor != -1; }
    // A CaptionPlacement; a binary column always answers above.
    void setCaptionPlacement(int placement) { m_captionPlacement = placement; }
    int getCaptionPlacement() const;
    void setDataFontStyle(int style) { m_dataFontStyle = style; }
    int getDataFontStyle() const { return m_dataFontStyle; }
    void setDataForeColor(int color) { m_dataForeColor = color; }
    int getDataForeColor() const { return m_dataForeColor; }
    void setDataBackColor(int color) { m_dataBackColor = color; }
    int getDataBackColor() const { return m_dataBackColor; }
    void setDataEntryType(int type);
    // Kept in the formatting object, so replacing the formatting may replace the entry type as
    // well.
    int getDataEntryType() const { return m_columnFormatting->getDataEntryType(); }
    void setMaxInputLength(int length) { m_maxInputLength = length; }
    int getMaxInputLength() const { return m_maxInputLength; }
    void setTabIndex(int index) { m_tabIndex = index; }
    int getTabIndex() const { return m_tabIndex; }
    void setIsVisible(bool value) { m_isVisible = value; }
    bool getIsVisible() const { return m_isVisible; }
    void setIsRequired(bool value) { m_isRequired = value; }
    bool getIsRequired() const { return m_isRequired; }
    void setIsReadOnly(bool value) { m_isReadOnly = value; }
    bool getIsReadOnly() const { return m_isReadOnly; }
    // Copies the given formatting; none resets to a new one.
    void setColumnFormatting(const clsDBColumnFormatting* formatting);
    // Hands out the live object: changes made through it act on this column at once and skip the
    // fitting that setDataEntryType does.
    std::shared_ptr<clsDBColumnFormatting> getColumnFormatting() const { return m_columnFormatting; }
    std::shared_ptr<infPersistentObject> getColumnFormatObject() const
    {
        return m_columnFormatting->getFormattingObject();
    }
    // Whether and how this text is used for a new record depends on the formula; see
    // getUpdatedDefaultValue.
    void setDefaultValue(const QString& value) { m_defaultValue = value; }
    QString getDefaultValue() const { return m_defaultValue; }
    void setDefaultValueUpdateFormula(int formula) { m_defaultValueUpdateFormula = formula; }
    int getDefaultValueUpdateFormula() const { return m_defaultValueUpdateFormula; }
    // The default value of a new record.
    QString getUpdatedDefaultValue() const;
    void setSaveFormattedData(bool value) { m_saveFormattedData = value; }
    bool getSaveFormattedData() const { return m_saveFormattedData; }
    // -1 (none) or at least 300 twips.
    void setFlexGridColumnWidth(int width);
    int getFlexGridColumnWidth() const { return m_flexGridColumnWidth; }
    // The caption, or the column name when the caption is blank.
    QString getDisplayCaption() const;
    bool isSameAs(const clsWDOColumnAttributes* other) const;
    QString getFormattedData(const QVariant& value) const;
    QImage getFormattedImage(const QImage& picture) const;
    // Copies the box; none gives a new box's values.
    void setColumnBounds(const clsBoundingBox* box);
    // The live box as well; the list's sorting by position reads its X and Y.
    std::shared_ptr<clsBoundingBox> getColumnBounds() const { return m_columnBounds; }
    void setColumnDimensions(int left, int top, int width, int height);
    bool isFormattingEnabled() const { return true; }
    QImage getDefaultImage() const { return {}; }
    void renameTable(const QString& oldTableName, const QString& newTableName);
    void renameColumn(const QString& tableName, const QString& oldColumnName, const QString& newColumnName);
    // When on, the list's synchronize drops an element whose autonumber mark differs from that of
    // the actual column; when off, that difference is accepted.
    bool getEnableAutonumberProcessing() const { return m_enableAutonumberProcessing; }
    void setEnableAutonumberProcessing(bool value) { m_enableAutonumberProcessing = value; }
    // Puts back layout and appearance with the given tab position.
    void resetColumnAttributes(int tabIndex);
    // A drop-down field defaults through the specific-value formula (set date and time for
    // dates), or none when empty.
    void verifyDefaultValueFormula();

private:
    // Brings the entry type into line with m_columnType; code that changes either has to run it
    // afterwards.
    void verifyDataEntryType();

    QString m_columnName;
    // 0 until setColumnInfo supplies a type.
    int m_columnType = 0;
    bool m_isAutoNumber = false;
    int m_scannerField = -1;
    QString m_caption;
    int m_captionFontStyle = 0;
    int m_captionForeColor = 0;
    // A new column has a caption background, whereas resetColumnAttributes turns it off.
    int m_captionBackColor = kButtonFaceColor;
    int m_captionPlacement = cpLeftRightAligned;
    int m_dataFontStyle = 0;
    int m_dataForeColor = 0;
    int m_dataBackColor = 0xFFFFFF;
    int m_maxInputLength = 0;
    int m_tabIndex = kNoTabIndex;
    bool m_isVisible = true;
    bool m_isRequired = false;
    bool m_isReadOnly = false;
    QString m_defaultValue;
    int m_defaultValueUpdateFormula = ufNone;
    bool m_saveFormattedData = false;
    // -1 means no width has been set, which areColWidthsDefined in the list tests.
    int m_flexGridColumnWidth = -1;
    // Created in the constructor and dereferenced without a null test, so this pointer and the
    // next must stay set.
    std::shared_ptr<clsDBColumnFormatting> m_columnFormatting;
    std::shared_ptr<clsBoundingBox> m_columnBounds;
    bool m_enableAutonumberProcessing = true;
};
