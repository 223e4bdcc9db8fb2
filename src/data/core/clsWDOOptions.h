/*
 * Holds the settings with which a data session runs its commands, connects and opens its
 * recordsets. Each group is a small object with defaults, a copy operation and a text form under
 * its own save tag. Groups can be compared through isSameAs or isSimilarAs, which need not agree;
 * clsWDORecordset uses isSimilarAs on the recordset options to decide whether open rows can be
 * kept. The holder at the end keeps the three groups behind shared pointers, so whoever asks for a
 * group works on the same object as the holder.
 */
#pragma once

#include "data/format/clsDBColumnFormatBinary.h"
#include "platform/recordset/AdoTypes.h"

#include <QString>

#include <memory>

class AdoCommand;

// Command options: time-out and whether the command is prepared. Block "CommandOptions".
class clsWDOCommandOptions
{
public:
    void setCommandTimeout(int command_timeout_) { m_commandTimeout = command_timeout_; }
    int getCommandTimeout() const;
    void setIsCommandPrepared(bool is_command_prepared_) { m_isCommandPrepared = is_command_prepared_; }
    bool getIsCommandPrepared() const { return m_isCommandPrepared; }
    bool applyAttributesToADOCommand(AdoCommand* ado_command_) const;
    bool isSameAs(const clsWDOCommandOptions* command_options_) const;
    // Any existing options object counts as similar, whatever its time-out or prepared flag; only
    // null does not. A difference in these settings alone therefore cannot make this test fail.
    bool isSimilarAs(const clsWDOCommandOptions* command_options_) const { return command_options_ != nullptr; }
    void assignObject(const clsWDOCommandOptions* command_options_);
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("CommandOptions"); }

private:
    int m_commandTimeout = 30;
    bool m_isCommandPrepared = true;
};

// Connection options: time-out, read-only mode, exclusive lock. Block "ConnectionOptions".
class clsWDOConnectionOptions
{
public:
    void setConnectionTimeout(int connection_timeout_) { m_connectionTimeout = connection_timeout_; }
    int getConnectionTimeout() const;
    void setIsReadOnly(bool is_read_only_) { m_isReadOnly = is_read_only_; }
    bool getIsReadOnly() const { return m_isReadOnly; }
    void setExclusiveLock(bool exclusive_lock_) { m_exclusiveLock = exclusive_lock_; }
    bool getExclusiveLock() const { return m_exclusiveLock; }
    // The connection mode these options ask for: exclusive wins over read-only.
    int getConnectionMode() const;
    bool isSameAs(const clsWDOConnectionOptions* connection_options_) const;
    // Here similar means the same: unlike with the command options, a difference that isSameAs
    // sees is not passed over.
    bool isSimilarAs(const clsWDOConnectionOptions* connection_options_) const { return isSameAs(connection_options_); }
    void assignObject(const clsWDOConnectionOptions* connection_options_);
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("ConnectionOptions"); }

private:
    int m_connectionTimeout = 15;
    bool m_isReadOnly = false;
    bool m_exclusiveLock = false;
};

// Recordset options: cursor and lock settings, picture storage format and compression, and the
// record-filter wizard flag. Block "RecordsetOptions".
class clsWDORecordsetOptions
{
public:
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
    // A compression method counts with JPEG only, so another format gives 0 here, while the stored
    // method stays untouched and counts again once the format returns to ifJPEG. With the defaults
    // the result is jqGood.
    int getVerifiedCompressionMethod() const { return m_imageFormat == ifJPEG ? m_compressionMethod : 0; }
    void setEnableRecordFilterWizard(bool enable_record_filter_wizard_) { m_enableRecordFilterWizard = enable_record_filter_wizard_; }
    bool getEnableRecordFilterWizard() const { return m_enableRecordFilterWizard; }
    bool isSameAs(const clsWDORecordsetOptions* recordset_options_) const;
    // clsWDORecordset compares its current options with those the rows were opened on through this
    // test. False makes it close the rows and open them again, so a setting left out of the test
    // can change without a reopening.
    bool isSimilarAs(const clsWDORecordsetOptions* recordset_options_) const;
    void assignObject(const clsWDORecordsetOptions* recordset_options_);
    void readObject(const QString& buffer_);
    QString writeObject() const;
    QString getSaveTag() const { return QStringLiteral("RecordsetOptions"); }

private:
    int m_cacheSize = 1;
    int m_lockType = Ado::adLockOptimistic;
    int m_cursorLocation = Ado::adUseClient;
    int m_cursorType = Ado::adOpenStatic;
    // The two picture defaults belong together: jqGood has an effect through
    // getVerifiedCompressionMethod only because the default format is ifJPEG.
    int m_imageFormat = ifJPEG;
    int m_compressionMethod = jqGood;
    bool m_enableRecordFilterWizard = false;
};

// The three option objects of a data session, handed out and taken in together.
class clsWDOOptions
{
public:
    clsWDOOptions();
    // Given none: the holder's part is reset to defaults and handed back through the argument.
    void setCommandOptions(std::shared_ptr<clsWDOCommandOptions>& command_options_);
    // Hands out the holder's own object, not a copy: a change made through the pointer is seen by
    // the holder and by everyone else who has it. The same goes for the two other getters.
    std::shared_ptr<clsWDOCommandOptions> getCommandOptions() const { return m_command; }
    void setConnectionOptions(std::shared_ptr<clsWDOConnectionOptions>& connection_options_);
    std::shared_ptr<clsWDOConnectionOptions> getConnectionOptions() const { return m_connection; }
    void setRecordsetOptions(std::shared_ptr<clsWDORecordsetOptions>& recordset_options_);
    std::shared_ptr<clsWDORecordsetOptions> getRecordsetOptions() const { return m_recordset; }
    void assignObject(const clsWDOOptions* wdo_options_);
    void destroyObject();

private:
    std::shared_ptr<clsWDOCommandOptions> m_command;
    std::shared_ptr<clsWDOConnectionOptions> m_connection;
    std::shared_ptr<clsWDORecordsetOptions> m_recordset;
};
