#pragma once

#include "base/clsBoundingBox.h"
#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsDocument;
class clsImage;

// Where an image object's picture comes from: a fixed picture loaded from a file, a picture each
// record supplies through its field tags (a picture column or a file path or address), or a
// picture given when printing. The page edits its own copy of the image.
class wImageSelection : public QWidget
{
    Q_OBJECT

public:
    explicit wImageSelection(QWidget* parent = nullptr);
    ~wImageSelection() override;

    void initializeControl(const clsImage* image, clsDocument* document);
    // A new image from the page's state.
    std::shared_ptr<clsImage> getImageObject() const;
    // True when the chosen source is complete; says what is missing otherwise.
    bool isInputValid(bool& applyEnabled) const;
    // Loads a picture file as the fixed picture; false when it cannot be read.
    bool loadPictureFile(const QString& path);
    QList<QWidget*> getControls() const;

    QRadioButton* optSource[3];
    QLabel* picImage;
    QPushButton* cmdBrowse;
    QLineEdit* txtDBText;
    QLineEdit* txtPrompt;

signals:
    // A new picture was loaded; its physical bounds.
    void imageBoundsChanged(const clsBoundingBox& bounds);

private:
    void showSource();
    void showPicture();

    std::shared_ptr<clsImage> m_image;
    clsDocument* m_document = nullptr;
    clsEventQueue m_eventQueue;
};
