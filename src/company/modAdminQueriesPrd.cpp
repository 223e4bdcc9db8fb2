/*
 * Builds the statements for the server configuration, the named server properties, the workstation
 * profiles and one row set of prdBlock. The functions only pair SQL text with bound values;
 * running them and reading the rows is up to the caller. Columns are listed by name, so a column
 * added to a table does not reach the readers until it is added here.
 */
#include "company/modAdminQueriesPrd.h"

namespace modAdminQueriesPrd {

AdminStatement getAdmPrdQueryServerConfigurationCommandString()
{
    // Ordered by ID so that, should the table hold several rows, the one with the lowest ID comes
    // first each time.
    return {QStringLiteral("SELECT [prdServerConfiguration].[ID], [prdServerConfiguration].[Configuration] "
                           "FROM [prdServerConfiguration] ORDER BY [prdServerConfiguration].[ID]"),
            {}};
}

AdminStatement getAdmPrdQueryServerPropertyCommandString(const QString& name)
{
    return {QStringLiteral("SELECT [serverProperties].[Name], [serverProperties].[Value] FROM [serverProperties] "
                           "WHERE ([serverProperties].[Name]=?)"),
            {name}};
}

AdminStatement getAdmPrdQueryAddServerPropertyCommandString(const QString& name, const QString& value)
{
    return {QStringLiteral("INSERT INTO [serverProperties] ([Name], [Value]) VALUES (?, ?)"), {name, value}};
}

AdminStatement getAdmPrdQueryUpdateServerPropertyCommandString(const QString& name, const QString& value)
{
    // The value is bound before the name, following the text and not the usual name and value
    // order. For a name without a row this changes nothing, so a new property needs the insert
    // statement.
    return {QStringLiteral("UPDATE [serverProperties] SET [Value]=? WHERE [Name]=?"), {value, name}};
}

AdminStatement getAdmPrdQueryAllProfilesCommandString()
{
    return {QStringLiteral("SELECT [prdWorkstationProfiles].[ID], [prdWorkstationProfiles].[Profile], "
                           "[prdWorkstationProfiles].[BinaryProfile] FROM [prdWorkstationProfiles] "
                           "ORDER BY [prdWorkstationProfiles].[ID]"),
            {}};
}

AdminStatement getAdmPrdQueryProfileByIdCommandString(int id)
{
    // Selects the same columns as the query of all profiles, so one row reader can serve both;
    // keep the two lists alike.
    return {QStringLiteral("SELECT [prdWorkstationProfiles].[ID], [prdWorkstationProfiles].[Profile], "
                           "[prdWorkstationProfiles].[BinaryProfile] FROM [prdWorkstationProfiles] "
                           "WHERE ([prdWorkstationProfiles].[ID]=?)"),
            {id}};
}

AdminStatement getAdmPrdQueryDeleteProfileCommandString(int id)
{
    return {QStringLiteral("DELETE FROM [prdWorkstationProfiles] WHERE ([prdWorkstationProfiles].[ID]=?)"), {id}};
}

AdminStatement getAdmPrdQueryGlobalContentsCommandString()
{
    return {QStringLiteral("SELECT [prdBlock].[Blob] FROM [prdBlock] WHERE ([prdBlock].[UserID]=0)"), {}};
}

} // namespace modAdminQueriesPrd
