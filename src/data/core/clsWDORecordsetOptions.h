/*
 * Declares the options as plain integers and one flag, each with a usable default, so a new object
 * can be used before readObject is called. Setters store what they are given without checking;
 * limits and dependencies between settings are applied by the getters.
 */
#pragma once

#include "data/format/clsDBColumnFormatBinary.h"
#include "platform/recordset/AdoTypes.h"

#include <QString>

// Recordset options: cursor and lock settings, picture storage format and compression, and the
// record-filter wizard flag. Block "RecordsetOptions".
class clsWDORecordsetOptions
{
public:
    // Stores the number as it is: after setCacheSize(500) the member holds 500, while getCacheSize
    // returns 100.
    void setCacheSize(int cache_size_) { m_cacheSize = cache_size_; }
    int getCacheSize() const;
    void setLockType(int lock_type_) { m_lockType = lock_type_; }
    int getLockType() const { return m_lockType; }
    void setCursorLocation(int cursor_location_) { m_cursorLocation = cursor_location_; }
    int getCursorLocation() const { return m_cursorLocation; }
    void setCursorType(int cursor_type_) { m_cursorType = cursor_type_; }
    int getCursorType() const { return m_cursorType; }
    void setImageFormat(int image_format_) { m_imageFormat = image_format_; }
    int getImageFormat() const { return m_imageFormat; }
    void setCompressionMethod(int compression_method_) { m_compressionMethod = compression_method_; }
    int getCompressionMethod() const { return m_compressionMethod; }
    // Gives the compression only for ifJPEG and 0 for other formats. The stored choice is kept, so
    // it applies again when the format returns to ifJPEG.
    int getVerifiedCompressionMethod() const { return m_imageFormat == ifJPEG ? m_compressionMethod : 0; }
    void setEnableRecordFilterWizard(bool enable_record_filter_wizard_) { m_enableRecordFilterWizard = enable_record_filter_wizard_; }
    bool getEnableRecordFilterWizard() const { return m_enableRecordFilterWizard; }
    bool isSameAs(const clsWDORecordsetOptions* recordset_options_) const;
    bool isSimilarAs(const clsWDORecordsetOptions* recordset_options_) const;
    void assignObject(const clsWDORecordsetOptions* recordset_options_);
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("RecordsetOptions"); }

private:
    // May be out of range; read it through getCacheSize, even inside the class.
    int m_cacheSize = 1;
    int m_lockType = Ado::adLockOptimistic;
    int m_cursorLocation = Ado::adUseClient;
    int m_cursorType = Ado::adOpenStatic;
    int m_imageFormat = ifJPEG;
    int m_compressionMethod = jqGood;
    bool m_enableRecordFilterWizard = false;
};
