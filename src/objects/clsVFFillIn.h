#pragma once

#include "data/format/clsDBColumnFormatBinary.h"
#include "objects/infVariableField.h"

#include <memory>

// A fill-in field: a prompt that the operator answers when printing ("Enter at print"). Data
// format 1 means the answer is a picture.
class clsVFFillIn : public infVariableField
{
public:
    enum DataFormat : int { dfText = 0, dfPicture = 1 };

    void setFieldName(const QString& name) { m_fieldName = name; }
    QString getFieldName() const { return m_fieldName; }
    void setResponse(const QVariant& value) { m_response = value; }
    QVariant getResponse() const { return m_response; }
    void setDataFormat(int format) { m_dataFormat = format; }
    int getDataFormat() const { return m_dataFormat; }
    // A copy of the options that a picture prompt captures with.
    void setAdditionalOptions(const clsDBColumnFormatBinary* options);
    std::shared_ptr<clsDBColumnFormatBinary> getAdditionalOptions() const { return m_options; }

    int getFieldType() const override { return ftFillIn; }
    QString getFieldValue(clsDrawContext& context) override;
    bool requiresPrompting() const override { return true; }

    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("VFFillIn"); }
    QString getClassName() const override { return QStringLiteral("clsVFFillIn"); }

private:
    QString m_fieldName;
    QVariant m_response;
    int m_fillEvery = 1;
    bool m_serializeOn = false;
    int m_dataFormat = dfText;
    std::shared_ptr<clsDBColumnFormatBinary> m_options;
};
