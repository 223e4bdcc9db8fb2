#pragma once

#include "data/core/WDOEvent.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocumentSettings.h"
#include "document/clsPageSettings.h"
#include "document/clsWKVHeader.h"

#include <QStringList>

class clsDropDownLists;
class clsEditHistory;
class clsIDModules;
class clsOptionsImageImportExport;
class clsPrintOptions;
class clsPrinterSettings;
class clsUpdateArea;
class clsWDOSession;
class infScanner;

// One card or label document in memory, the root of the document tree: header, page settings,
// print options, edit history, data session, printer settings, document settings, designs, ID
// modules, scanner, drop-down lists and export options, each owned for the document's whole life
// (copying into a section changes it, never replaces it), with the zoom, file path and caption of
// the window that shows it. Its tagged text is the document tag tree of named blocks.
//
// A document can take its data session from its host at run time instead of owning one: it then
// asks through eveGetWDOSession every time, and leaves the session out of copies and its text.
class clsDocument : public infPersistentObject
{
public:
    clsDocument();
    ~clsDocument() override;
    clsDocument(const clsDocument&) = delete;
    clsDocument& operator=(const clsDocument&) = delete;

    QString getSaveTag() const override { return QStringLiteral("Document"); }
    QString getClassName() const override { return QStringLiteral("clsDocument"); }

    // Section accessors: assign… copies into the document's own instance (none: the section's
    // defaults, the new default handed back); get… returns that instance.
    void assignWKVHeader(std::shared_ptr<clsWKVHeader>& header);
    std::shared_ptr<clsWKVHeader> getWKVHeader() const { return m_header; }
    void assignPageSettings(std::shared_ptr<clsPageSettings>& pageSettings);
    std::shared_ptr<clsPageSettings> getPageSettings() const { return m_pageSettings; }
    void assignPrintOptions(std::shared_ptr<clsPrintOptions>& printOptions);
    std::shared_ptr<clsPrintOptions> getPrintOptions() const { return m_printOptions; }
    void assignPrinterSettings(std::shared_ptr<clsPrinterSettings>& printerSettings);
    std::shared_ptr<clsPrinterSettings> getPrinterSettings() const { return m_printerSettings; }
    void assignDocumentSettings(std::shared_ptr<clsDocumentSettings>& documentSettings);
    std::shared_ptr<clsDocumentSettings> getDocumentSettings() const { return m_documentSettings; }
    void assignDesigns(std::shared_ptr<clsCollDesigns>& designs);
    std::shared_ptr<clsCollDesigns> getDesigns() const { return m_designs; }
    void assignIDModules(std::shared_ptr<clsIDModules>& idModules);
    std::shared_ptr<clsIDModules> getIDModules() const { return m_idModules; }
    // Nothing happens for no scanner.
    void assignScanner(const std::shared_ptr<infScanner>& scanner);
    std::shared_ptr<infScanner> getScanner() const { return m_scanner; }
    void assignDropDownLists(std::shared_ptr<clsDropDownLists>& dropDownLists);
    std::shared_ptr<clsDropDownLists> getDropDownLists() const { return m_dropDownLists; }
    void setExportOptions(std::shared_ptr<clsOptionsImageImportExport>& exportOptions);
    std::shared_ptr<clsOptionsImageImportExport> getExportOptions() const { return m_exportOptions; }
    // The session field refers to the given session itself.
    void pointToWDOSession(const std::shared_ptr<clsWDOSession>& session) { m_session = session; }
    // Copies into the document's session; nothing happens for no session.
    void setWDOSession(const clsWDOSession* session);
    // The host's session while the run-time flag is set (asked anew every time), else the own one.
    std::shared_ptr<clsWDOSession> getWDOSession() const;
    // With the flag set: the session field becomes the host's session; true. Otherwise false.
    bool pointToRuntimeWDOSession();
    void assignDocumentHistory(std::shared_ptr<clsEditHistory>& history);
    std::shared_ptr<clsEditHistory> getDocumentHistory() const { return m_history; }
    BoundingBoxPtr getBoundingBox() const { return m_pageSettings->getBoundingBox(); }
    void setObtainWDORuntime(bool value) { m_obtainRuntimeSession = value; }
    bool getObtainWDORuntime() const { return m_obtainRuntimeSession; }

    bool assignObject(const clsDocument* other);
    bool assignObject(const infPersistentObject& other) override;
    // Equal content: every saved section; window state, snapshot and history do not count.
    bool isSameAs(const clsDocument* other) const;
    // The document tag tree; text without the header's tag is of an older format.
    bool readObject(const QString& text) override;
    // Renders a new snapshot into the header first; signed when the settings hold a server key.
    QString writeObject() const override;
    int getDatabaseType() const;
    bool isSerialized() const;
    bool needsSerialUpdate(clsDrawContext& context) const;
    bool isLinkedWithDB() const;
    bool containsDBField(const QString& fieldName) const;
    bool containsAnyDBField() const;
    bool requiresPrompting() const;
    std::shared_ptr<clsArrayList> getObjectsOfType(int objectType) const;
    // 0, negative or no number stores 100.
    void setZoomValue(double zoom);
    double getZoomValue() const { return m_zoom; }
    double zoomedToAbsolute(double value) const { return value * 100.0 / m_zoom; }
    double absoluteToZoomed(double value) const { return value * m_zoom / 100.0; }
    bool translucentDraw(clsDrawContext& context, std::shared_ptr<clsUpdateArea>& updateArea);
    void move(qint32 dx, qint32 dy) { m_designs->move(dx, dy); }
    void draw(clsDrawContext& context);
    void correctColors(quint32 oldMaskColour, quint32 newMaskColour);
    bool isTranslucent() const { return m_designs->isTranslucent(); }
    bool setProperty(int property, const QVariant& value);
    bool isPropertyEditable(int property) const { return m_designs->isPropertyEditable(property); }
    QVariant getProperty(int property) const { return m_designs->getProperty(property); }
    bool isPropertyTrue(int property) const { return m_designs->isPropertyTrue(property); }
    bool autoSelectPaper();
    // A non-empty path also sets the caption to its file name.
    void setFilePath(const QString& path);
    QString getFilePath() const { return m_filePath; }
    void setCaption(const QString& caption) { m_caption = caption; }
    QString getCaption() const { return m_caption; }

    // What the last read could not take in; a damaged document is not saved over its file unasked.
    bool isDamaged() const { return !m_damage.isEmpty(); }
    QStringList getDamage() const { return m_damage; }
    void setDamage(const QStringList& damage) { m_damage = damage; }
    // True when the last read met an older format that cannot be read here.
    bool isUnsupportedFormat() const { return m_unsupportedFormat; }

    // The host answers with the session the document is to use.
    WDOEvent<std::shared_ptr<clsWDOSession>&> eveGetWDOSession;

private:
    void readSection(const TaggedTextView& text, const QString& name, infPersistentObject& section);
    // The root block's content ends with the signature item when signed.
    // The signed part of the document block (a null text when unsigned), noting the signature read.
    QString readSignature(const TaggedTextView& text);

    std::shared_ptr<clsWKVHeader> m_header;
    std::shared_ptr<clsPageSettings> m_pageSettings;
    std::shared_ptr<clsPrintOptions> m_printOptions;
    std::shared_ptr<clsEditHistory> m_history;
    std::shared_ptr<clsWDOSession> m_session;
    std::shared_ptr<clsPrinterSettings> m_printerSettings;
    std::shared_ptr<clsDocumentSettings> m_documentSettings;
    std::shared_ptr<clsCollDesigns> m_designs;
    std::shared_ptr<clsIDModules> m_idModules;
    std::shared_ptr<infScanner> m_scanner;
    std::shared_ptr<clsDropDownLists> m_dropDownLists;
    std::shared_ptr<clsOptionsImageImportExport> m_exportOptions;
    double m_zoom = 100;
    QString m_filePath;
    QString m_caption;
    bool m_obtainRuntimeSession = false;
    QStringList m_damage;
    bool m_unsupportedFormat = false;
};

using DocumentPtr = std::shared_ptr<clsDocument>;
