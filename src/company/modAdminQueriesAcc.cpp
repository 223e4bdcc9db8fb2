/*
 * Builds the statements for users, functional groups and the memberships that link them. Nothing
 * is run here: each function returns the SQL text with its values in the order of the question
 * marks. Deleting a user or a group touches only its own table, so the membership rows need the
 * separate statements for the user or the group.
 */
#include "company/modAdminQueriesAcc.h"

namespace modAdminQueriesAcc {

namespace {
// "accUser.ID" as a quoted qualified name.
QString qualified(const QString& column)
{
    // Splits at the first dot: "accUser.ID" becomes [accUser].[ID], and a plain "ID" becomes [ID].
    // Bracketing the whole name at once would make it a single identifier with a dot in it.
    const int dot = column.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return QLatin1Char('[') + column + QLatin1Char(']');
    return QLatin1Char('[') + column.left(dot) + QStringLiteral("].[") + column.mid(dot + 1) + QLatin1Char(']');
}
} // namespace

AdminStatement getAdmAccQueryAllUsersCommandString()
{
    return {QStringLiteral("SELECT [accUser].* FROM [accUser] ORDER BY [accUser].[UserName] ASC"), {}};
}

AdminStatement getAdmAccQueryUserFromIDCommandString(int userId)
{
    // IDs below 1 give a statement without text, which the caller has to recognise before running
    // it.
    if (userId < 1)
        return {};
    return {QStringLiteral("SELECT [accUser].* FROM [accUser] WHERE ([ID]=?)"), {userId}};
}

AdminStatement getAdmAccQueryUsersLinkedToExternalAccountCommandString(const QString& externalName)
{
    // An empty name gives an empty statement; otherwise the query could match every user whose
    // external name is stored as empty text.
    if (externalName.isEmpty())
        return {};
    // The name is lowercased before it is bound, so where the database compares case-sensitively
    // only names stored in lower case are found.
    return {QStringLiteral("SELECT [accUser].* FROM [accUser] WHERE ([ExternalUserName]=?)"), {externalName.toLower()}};
}

AdminStatement getAdmAccQueryDeleteUserCommandString(int userId)
{
    return {QStringLiteral("DELETE FROM [accUser] WHERE ([accUser].[ID]=?)"), {userId}};
}

AdminStatement getAdmAccQueryAllFunctionalGroupsCommandString()
{
    return {QStringLiteral("SELECT [accFunctionalGroup].* FROM [accFunctionalGroup] ORDER BY [accFunctionalGroup].[Name] ASC"),
            {}};
}

AdminStatement getAdmAccQueryFunctionalGroupFromIDCommandString(int groupId)
{
    return {QStringLiteral("SELECT [accFunctionalGroup].* FROM [accFunctionalGroup] WHERE ([accFunctionalGroup].[ID]=?)"),
            {groupId}};
}

AdminStatement getAdmAccQueryFunctionalGroupFromNameCommandString(const QString& name)
{
    return {QStringLiteral("SELECT [accFunctionalGroup].* FROM [accFunctionalGroup] WHERE ([accFunctionalGroup].[Name]=?)"),
            {name}};
}

AdminStatement getAdmAccQueryDeleteFunctionalGroupCommandString(int groupId)
{
    return {QStringLiteral("DELETE FROM [accFunctionalGroup] WHERE ([accFunctionalGroup].[ID]=?)"), {groupId}};
}

AdminStatement getAdmAccQueryMembershipsForUserIDCommandString(int userId)
{
    return {QStringLiteral("SELECT [accFunctionalGroupMembership].* FROM [accFunctionalGroupMembership] WHERE ([UserID]=?) "
                           "ORDER BY [accFunctionalGroupMembership].[ID]"),
            {userId}};
}

AdminStatement getAdmAccQueryAddMembershipCommandString(int groupId, int userId)
{
    return {QStringLiteral("INSERT INTO [accFunctionalGroupMembership] ([FunctionalGroupID], [UserID]) VALUES (?, ?)"),
            {groupId, userId}};
}

AdminStatement getAdmAccQueryDeleteMembershipCommandString(int groupId, int userId)
{
    // The text names the user first, so the values are bound as user, group, the reverse of the
    // parameters. Both are integers, and a swap would delete the wrong membership without any
    // error.
    return {QStringLiteral("DELETE FROM [accFunctionalGroupMembership] WHERE ([accFunctionalGroupMembership].[UserID]=?) "
                           "AND ([accFunctionalGroupMembership].[FunctionalGroupID]=?)"),
            {userId, groupId}};
}

AdminStatement getAdmAccQueryDeleteMembershipsForUserIDCommandString(int userId)
{
    return {QStringLiteral("DELETE FROM [accFunctionalGroupMembership] WHERE ([accFunctionalGroupMembership].[UserID]=?)"),
            {userId}};
}

AdminStatement getAdmAccQueryDeleteMembershipsForFunctionalGroupIDCommandString(int groupId)
{
    return {QStringLiteral("DELETE FROM [accFunctionalGroupMembership] "
                           "WHERE ([accFunctionalGroupMembership].[FunctionalGroupID]=?)"),
            {groupId}};
}

AdminStatement getAdmAccQueryRowExistsCommandString(const QString& column, const QString& table, int id)
{
    const QString c = qualified(column);
    // Names cannot be bound as parameters, so column and table become part of the text and must
    // come from the program's own fixed names. For "accUser.ID" and "accUser" this gives SELECT
    // [accUser].[ID] FROM [accUser] WHERE ([accUser].[ID]=?), and a returned row means the ID
    // exists.
    return {QStringLiteral("SELECT %1 FROM [%2] WHERE (%1=?)").arg(c, table), {id}};
}

} // namespace modAdminQueriesAcc
