#pragma once

#include "base/clsBoundingBox.h"
#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class clsDBColumnFormatBinary;
class clsDocument;
class wImagePath;
class clsImage;
class wDBErrorMessage;
class wImageSource;
class wVFFillIn;

// The "Image Source" page: where an image object takes its picture from. A fixed picture kept in
// the document, a database field holding the picture or its file location, a path or address built
// from text and fields, or a picture captured or selected when printing. The page edits its own
// copy of the image and builds a new image that carries only the chosen source.
class wImageSelection : public QWidget
{
    Q_OBJECT

public:
    explicit wImageSelection(QWidget* parent = nullptr);
    ~wImageSelection() override;

    void initializeControl(const clsImage* image, clsDocument* document);
    // A new image carrying only the chosen source; the dialog completes it from its other pages.
    std::shared_ptr<clsImage> getImageObject();
    // True when the choice may be accepted; says what is wrong otherwise. Edit mode is true when an
    // existing image is edited.
    bool isInputValid(bool editMode);
    // Takes a picture file as the newly picked fixed picture, as picking it in the preview does;
    // false when it cannot be read.
    bool loadPictureFile(const QString& path);
    QList<QWidget*> getControls() const;
    // Refills the list of the document's picture columns, keeping the selected one.
    void fillDBFieldList();

    // Edits image capture options and answers whether the user confirmed. Installed by the layer
    // that owns the capture options dialog; without one the option buttons change nothing.
    using CaptureOptionsEditor = std::function<bool(clsDBColumnFormatBinary&)>;
    static void setCaptureOptionsEditor(CaptureOptionsEditor editor);

    QGroupBox* fraOptions = nullptr;
    QRadioButton* optImageFromFile = nullptr;
    QRadioButton* optImagePath = nullptr;
    QRadioButton* optDBImage = nullptr;
    QRadioButton* optPrompt = nullptr;
    QGroupBox* fraImageFromFile = nullptr;
    wImageSource* wImageSource1 = nullptr;
    QGroupBox* fraDBImage = nullptr;
    QLabel* lblDBImage = nullptr;
    QListWidget* lstFields = nullptr;
    wDBErrorMessage* wDBErrorMessage1 = nullptr;
    QGroupBox* fraImagePath = nullptr;
    QLabel* lblPathDesc = nullptr;
    // The path formula as plain text, until the formula editor with its field button exists.
    wImagePath* wImagePath1 = nullptr;
    QCheckBox* chkSaveToPath = nullptr;
    QPushButton* cmdAdvancedOptions[2] = {nullptr, nullptr};
    QGroupBox* fraPrompt = nullptr;
    QLabel* lblPrompt = nullptr;
    wVFFillIn* wVFFillIn1 = nullptr;

signals:
    // The user picked another choice: 5 prompted, 4 database or path, 0 fixed picture.
    void imageTypeChanged(int imageType);
    // A newly picked fixed picture gave the image these physical bounds.
    void imageBoundsChanged(const clsBoundingBox& bounds);

private:
    void loadControls();
    void showFrames();
    // Banner or list; true when the list shows.
    bool showDBFieldState();
    void option_Click();
    void cmdAdvancedOptions_Click();
    void takePicture(const QImage& image, const QByteArray& fileBytes);
    QString getSourceText() const;

    std::shared_ptr<clsImage> m_image;
    clsDocument* m_document = nullptr;
    clsEventQueue m_eventQueue;
    bool m_allowSetup = false;
};
