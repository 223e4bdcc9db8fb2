-- The Rallyon company database, schema version 102, for SQLite.
-- The program runs this script when it creates its own company database file; every table
-- that the company database object checks, seeds and serves is built here.

CREATE TABLE "accUser" (
  "ID" INTEGER CONSTRAINT "PK_accUser" PRIMARY KEY AUTOINCREMENT,
  "UserName" VARCHAR(255),
  "FullName" VARCHAR(255),
  "IsBuiltIn" BOOLEAN,
  "ExternalUserName" VARCHAR(255),
  "Content" BLOB,
  "UserPreferences" TEXT
);

CREATE TABLE "accFunctionalGroup" (
  "ID" INTEGER CONSTRAINT "PK_accFunctionalGroup" PRIMARY KEY AUTOINCREMENT,
  "Name" VARCHAR(255),
  "Content" BLOB
);

CREATE TABLE "accFunctionalGroupMembership" (
  "ID" INTEGER CONSTRAINT "PK_accFunctionalGroupMembership" PRIMARY KEY AUTOINCREMENT,
  "FunctionalGroupID" INTEGER,
  "UserID" INTEGER
);
CREATE INDEX "IX_accFunctionalGroupMembership_User" ON "accFunctionalGroupMembership" ("UserID");

-- Action and result codes are their own keys.
CREATE TABLE "defAction" (
  "ID" INTEGER CONSTRAINT "PK_defAction" PRIMARY KEY,
  "Action" VARCHAR(255)
);

CREATE TABLE "defResult" (
  "ID" INTEGER CONSTRAINT "PK_defResult" PRIMARY KEY,
  "Result" VARCHAR(255)
);

CREATE TABLE "logPerson" (
  "ID" INTEGER CONSTRAINT "PK_logPerson" PRIMARY KEY AUTOINCREMENT,
  "ActionID" INTEGER,
  "ResultID" INTEGER,
  "DateOfEvent" DATETIME,
  "UserID" INTEGER,
  "LocationID" INTEGER,
  "CardSourceID" INTEGER,
  "CardHolderID" VARCHAR(255),
  "ReportField1" VARCHAR(255),
  "ReportField2" VARCHAR(255),
  "ReportField3" VARCHAR(255),
  "ReportField4" VARCHAR(255),
  "ReportField5" VARCHAR(255),
  "ReportField6" VARCHAR(255),
  "ReportField7" VARCHAR(255),
  "ReportField8" VARCHAR(255),
  "Comments" VARCHAR(255),
  "FlagID" INTEGER DEFAULT 0
);
CREATE INDEX "IX_logPerson_Person" ON "logPerson" ("CardSourceID", "CardHolderID", "DateOfEvent");
CREATE INDEX "IX_logPerson_Flag" ON "logPerson" ("CardSourceID", "FlagID");
CREATE INDEX "IX_logPerson_DateOfEvent" ON "logPerson" ("DateOfEvent");
CREATE INDEX "IX_logPerson_CardSourceDate" ON "logPerson" ("CardSourceID", "DateOfEvent");

CREATE TABLE "logAttendance" (
  "ID" INTEGER CONSTRAINT "PK_logAttendance" PRIMARY KEY AUTOINCREMENT,
  "CardSourceID" INTEGER,
  "CardHolderID" VARCHAR(255),
  "ReportField1" VARCHAR(255),
  "ReportField2" VARCHAR(255),
  "DateIn" DATETIME,
  "DateOut" DATETIME,
  "HoursWorked" DOUBLE,
  "ReportField3" VARCHAR(255),
  "ReportField4" VARCHAR(255),
  "ReportField5" VARCHAR(255),
  "ReportField6" VARCHAR(255),
  "ReportField7" VARCHAR(255),
  "ReportField8" VARCHAR(255)
);
CREATE INDEX "IX_logAttendance_Person" ON "logAttendance" ("CardSourceID", "CardHolderID");

CREATE TABLE "resCardSource" (
  "ID" INTEGER CONSTRAINT "PK_resCardSource" PRIMARY KEY AUTOINCREMENT,
  "Name" VARCHAR(255),
  "Contents" BLOB,
  "Document" BLOB,
  "Visibility" TEXT,
  "LastModified" DATETIME
);

CREATE TABLE "resLocation" (
  "ID" INTEGER CONSTRAINT "PK_resLocation" PRIMARY KEY AUTOINCREMENT,
  "Name" VARCHAR(255),
  "Description" VARCHAR(255),
  "Contents" BLOB
);

CREATE TABLE "resReportDefinition" (
  "ID" INTEGER CONSTRAINT "PK_resReportDefinition" PRIMARY KEY AUTOINCREMENT,
  "CardSourceID" INTEGER,
  "ReportDefinition" TEXT
);
CREATE INDEX "IX_resReportDefinition_CardSource" ON "resReportDefinition" ("CardSourceID");

CREATE TABLE "resFilter" (
  "ID" INTEGER CONSTRAINT "PK_resFilter" PRIMARY KEY AUTOINCREMENT,
  "CardSourceID" INTEGER,
  "FilterData" TEXT
);
CREATE INDEX "IX_resFilter_CardSource" ON "resFilter" ("CardSourceID");

CREATE TABLE "prdServerConfiguration" (
  "ID" INTEGER CONSTRAINT "PK_prdServerConfiguration" PRIMARY KEY AUTOINCREMENT,
  "Configuration" BLOB
);

CREATE TABLE "prdWorkstationProfiles" (
  "ID" INTEGER CONSTRAINT "PK_prdWorkstationProfiles" PRIMARY KEY AUTOINCREMENT,
  "Name" VARCHAR(255),
  "Profile" TEXT,
  "BinaryProfile" BLOB
);

-- One lock per locked row: a second workstation's insert of the same row finds the key taken.
CREATE TABLE "dataLock" (
  "ID" INTEGER CONSTRAINT "PK_dataLock" PRIMARY KEY AUTOINCREMENT,
  "TableName" VARCHAR(255),
  "RowID" INTEGER,
  "UserID" INTEGER,
  "HardwareID" VARCHAR(255),
  "WorkstationName" VARCHAR(255),
  CONSTRAINT "UQ_dataLock_Row" UNIQUE ("TableName", "RowID")
);
CREATE INDEX "IX_dataLock_Owner" ON "dataLock" ("UserID", "HardwareID");

CREATE TABLE "serverProperties" (
  "ID" INTEGER CONSTRAINT "PK_serverProperties" PRIMARY KEY AUTOINCREMENT,
  "Name" VARCHAR(255) CONSTRAINT "UQ_serverProperties_Name" UNIQUE,
  "Value" TEXT
);

INSERT INTO "serverProperties" ("Name", "Value") VALUES ('MinCompatibleVersion', '102');
INSERT INTO "serverProperties" ("Name", "Value") VALUES ('CurrentVersion', '102');
