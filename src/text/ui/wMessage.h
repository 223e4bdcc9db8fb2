#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

// A framed notice inside a window in place of a message box: a title line, the message under it
// and, when wanted, one button centred under the text that offers the way out. The host passes
// texts already in the user's language; the control's own texts are not translated again.
class wMessage : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool wkvShowButton READ wkvShowButton WRITE setWkvShowButton)
public:
    explicit wMessage(QWidget* parent = nullptr);

    bool wkvShowButton() const { return m_showButton; }
    void setWkvShowButton(bool show);
    // The constituent controls, for the form localisation.
    QList<QWidget*> getControls() const;
    void setMessage(const QString& title, const QString& message);
    QString getMessage() const;
    bool containsMessage() const;
    void setButtonCaption(const QString& caption);
    QString getButtonCaption() const;
    void enableButton(bool enabled);
    void setActionCode(int code) { m_actionCode = code; }
    int getActionCode() const { return m_actionCode; }

    // The narrowest the control may be.
    static constexpr int kMinimumWidth = 260;

    QFrame* fraMessage = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* cmdButton = nullptr;

signals:
    void buttonClicked();

private:
    bool m_showButton = true;
    int m_actionCode = 0;
};
