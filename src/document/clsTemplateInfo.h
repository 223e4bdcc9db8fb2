#pragma once

#include "document/clsCollObj.h"
#include "platform/Picture.h"

// What a document prints on: one label or card product with its page (size, orientation, type),
// the arrangement of labels on it and the label's shape: the clip objects, whose first is the
// outline and the others cut-outs. Lengths are thousandths of an inch. Defaults follow the
// edition: a 2000 by 1000 portrait label in the label edition, a CR80 card (3375 by 2125,
// landscape, corner ellipse 125) otherwise. A template file (.wkm) holds one "TemplateInfo" block.
class clsTemplateInfo : public infPersistentObject
{
public:
    enum PageOrientation : int { poPortrait = 1, poLandscape = 2 };

    clsTemplateInfo();

    bool assignObject(const clsTemplateInfo* other);
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsTemplateInfo* other) const;

    void setProductName(const QString& name) { m_productName = name; }
    QString getProductName() const { return m_productName; }
    void setPageOrientation(int orientation) { m_pageOrientation = orientation; }
    int getPageOrientation() const { return m_pageOrientation; }
    void setPageType(int type) { m_pageType = type; }
    int getPageType() const { return m_pageType; }
    // The most a stock file may hold: labels across or down a sheet, and a page's length
    // (thousandths of an inch, 100 inches).
    static constexpr int kMaxLabelsPerSide = 500;
    static constexpr double kMaxPageLength = 100000.0;

    // Negative lengths become 0 (the separations keep theirs); rows and columns are at least 1.
    void setPageWidth(double width) { m_pageWidth = qMax(width, 0.0); }
    double getPageWidth() const { return m_pageWidth; }
    void setPageHeight(double height) { m_pageHeight = qMax(height, 0.0); }
    double getPageHeight() const { return m_pageHeight; }
    void setColumns(int columns) { m_columns = qMax(columns, 1); }
    int getColumns() const { return m_columns; }
    void setRows(int rows) { m_rows = qMax(rows, 1); }
    int getRows() const { return m_rows; }
    void setLeftMargin(double margin) { m_leftMargin = qMax(margin, 0.0); }
    double getLeftMargin() const { return m_leftMargin; }
    void setTopMargin(double margin) { m_topMargin = qMax(margin, 0.0); }
    double getTopMargin() const { return m_topMargin; }
    double getRowSeparation() const { return m_rowSeparation; }
    void setRowSeparation(double separation) { m_rowSeparation = separation; }
    void setColumnSeparation(double separation) { m_columnSeparation = separation; }
    double getColumnSeparation() const { return m_columnSeparation; }
    // Label size plus the gap; 0 without an outline.
    double getHorizontalPitch() const;
    double getVerticalPitch() const;
    // The collection copies the given one (none: an empty one); an empty result gets the default outline.
    void setClipObjects(const clsCollObj* clipObjects);
    std::shared_ptr<clsCollObj> getClipObjects() const { return m_clipObjects; }
    double getRightMargin() const;
    double getBottomMargin() const;
    // The label shape: the clip objects' combined region kept inside the outline; empty without one.
    QRegion getClipWin32RegionInPixels(const DrawSurface* device) const;
    QPainterPath getClipWin32Region() const;
    // Seven lines describing the arrangement and page in the measuring unit.
    QString getDescription(int measuringUnit) const;
    PicturePtr generatePagePreview(bool showCardNumber, int highlightedStartCell, int highlightedEndCell,
                                   bool isVerticalMajor, bool isBackSide, int maxWidth, int maxHeight) const;
    // False, and nothing changed, for a missing, empty or blank file.
    bool readFromFile(const QString& fileName);
    bool writeToFile(const QString& fileName) const;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    void validateClipObjects();
    ObjectPtr getOutlineObject() const { return m_clipObjects->getObjectItem(1); }
    QString getSaveTag() const override { return QStringLiteral("TemplateInfo"); }
    QString getClassName() const override { return QStringLiteral("clsTemplateInfo"); }
    // The outline drawn unfilled in the pattern and colour; the outline itself stays as it is.
    bool drawLabelOutline(clsDrawContext& context, int linePattern, quint32 lineColour) const;
    // A quarter turn between portrait and landscape; two turns restore every value.
    bool swapPageLayout();
    // False only for one label that is the whole page.
    bool isLabelArrangedOnPage() const;

    static bool isLabelEdition();

private:
    void setEditionDefaults();

    QString m_productName;
    double m_pageWidth = 0;
    double m_pageHeight = 0;
    int m_columns = 1;
    int m_rows = 1;
    double m_leftMargin = 0;
    double m_topMargin = 0;
    double m_rowSeparation = 0;
    double m_columnSeparation = 0;
    int m_pageOrientation = poPortrait;
    int m_pageType = 0;
    std::shared_ptr<clsCollObj> m_clipObjects;
};
