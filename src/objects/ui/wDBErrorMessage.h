#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class clsDocument;

// "Database Error" banner shown in place of a column list when the document's data session cannot
// serve one; its "Database Source..." button lets an entitled user set the source up.
class wDBErrorMessage : public QWidget
{
    Q_OBJECT
public:
    explicit wDBErrorMessage(QWidget* parent = nullptr);

    void initializeDBErrorMessage(clsDocument* document, const QString& message, bool showButton);
    void enableDBSetupButton(bool enabled);

    // Opens the data-source setup for a document and answers whether a source was set up. Installed
    // by the layer that owns that setup; without one the button does nothing.
    using SetupHandler = std::function<bool(clsDocument*)>;
    static void setDBSourceSetupHandler(SetupHandler handler);

    QLabel* lblHeading = nullptr;
    QLabel* lblMessage = nullptr;
    QPushButton* cmdDBSetup = nullptr;

signals:
    void dbSourceSetUp();

private:
    void cmdDBSetup_Click();

    clsDocument* m_document = nullptr;
};
