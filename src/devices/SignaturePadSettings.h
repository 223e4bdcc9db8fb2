#pragma once

#include "base/infPersistentObject.h"

#include <QSize>

class infSignaturePad;

// How a signature pad draws and writes signatures, and what a pad with a display shows. Held by
// the workstation's device settings and stored as the block "SignaturePadSettings".
class SignaturePadSettings : public infPersistentObject
{
public:
    enum ImageSizeCode : int { isSmall = 0, isMedium = 1, isLarge = 2 };
    enum ImageQualityCode : int { iqLow = 0, iqMedium = 1, iqHigh = 2 };
    enum ButtonStyleCode : int { bsOk = 0, bsOkClear = 1, bsOkCancel = 2, bsOkClearCancel = 3 };

    // Colours are 0x00BBGGRR.
    quint32 getPenColor() const { return m_penColor; }
    void setPenColor(quint32 value) { m_penColor = value; }
    quint32 getBackgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(quint32 value) { m_backgroundColor = value; }
    int getLineThickness() const { return m_lineThickness; }
    void setLineThickness(int value) { m_lineThickness = value; }
    int getImageSize() const { return m_imageSize; }
    void setImageSize(int value) { m_imageSize = value; }
    int getImageQuality() const { return m_imageQuality; }
    void setImageQuality(int value) { m_imageQuality = value; }
    int getButtonStyle() const { return m_buttonStyle; }
    void setButtonStyle(int value) { m_buttonStyle = value; }
    bool getDisplayNDAOnPad() const { return m_displayNDAOnPad; }
    void setDisplayNDAOnPad(bool value) { m_displayNDAOnPad = value; }
    bool getDisplayIdleText() const { return m_displayIdleText; }
    void setDisplayIdleText(bool value) { m_displayIdleText = value; }
    QString getIdleText() const { return m_idleText; }
    void setIdleText(const QString& value) { m_idleText = value; }
    int getLineTolerance() const { return m_lineTolerance; }
    void setLineTolerance(int value) { m_lineTolerance = value; }

    // The pixels of an image size code (213 x 83, 425 x 165, 850 x 330); invalid for other codes.
    static QSize pixelSize(int imageSizeCode);
    // Black ink on white: the pad's plain colours.
    bool isPlainColours() const { return m_penColor == 0 && m_backgroundColor == 0xFFFFFF; }
    // Sets a pad up for a capture with these settings: the pad with a display clears and takes
    // pen, colours, picture size and format; the ink pad takes pen and colour and starts at once.
    void startDisplayPad(infSignaturePad& pad) const;
    void startInkPad(infSignaturePad& pad) const;

    void assignObject(const SignaturePadSettings* other) { *this = other ? *other : SignaturePadSettings(); }
    bool assignObject(const infPersistentObject& other) override;
    QString getClassName() const override { return QStringLiteral("SignaturePadSettings"); }
    QString getSaveTag() const override { return QStringLiteral("SignaturePadSettings"); }
    QString writeObject() const override;
    // A missing key keeps the field's default.
    bool readObject(const QString& text) override;

private:
    quint32 m_penColor = 0;
    quint32 m_backgroundColor = 0xFFFFFF;
    int m_lineThickness = 1;
    int m_imageSize = isMedium;
    int m_imageQuality = iqMedium;
    int m_buttonStyle = bsOkClear;
    bool m_displayNDAOnPad = false;
    bool m_displayIdleText = false;
    QString m_idleText;
    int m_lineTolerance = 25;
};
