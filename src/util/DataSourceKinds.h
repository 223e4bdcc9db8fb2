#pragma once

// Where the records of a data session live; the numbers are stored in documents.
enum DataSourceKind : int {
    dskCompanyDatabase = -1,
    dskSampleDatabase = 0,
    dskAccess = 1,
    dskExcel = 2,
    dskText = 3,
    dskDbase = 4,
    dskFoxPro = 5,
    dskParadox = 6,
    dskODBCFileDSN = 7,
    dskODBCDSN = 8,
    dskDataLinkFile = 9,
    dskConnectionString = 10,
};

// What the company database is; the numbers are stored in the company address.
enum CompanyDatabaseType : int {
    cdtUnknown = -1,
    cdtCompanyFile = 0,
    cdtInternalServer = 1,
    cdtProtectedAccessFile = 2,
    cdtODBCFileDSN = 3,
    cdtODBCDSN = 4,
    cdtDataLinkFile = 5,
    cdtConnectionString = 6,
};
