-- The sample database: made-up attendees of an event, so that a fresh installation has records.
-- The build runs this script with the sqlite3 shell into "Sample Databases/Sample Database.db".
BEGIN;

CREATE TABLE "Attendee" (
  "ID" INTEGER CONSTRAINT "PK_Attendee" PRIMARY KEY AUTOINCREMENT,
  "AttendeeID" VARCHAR(50) NOT NULL UNIQUE,
  "FirstName" VARCHAR(50),
  "LastName" VARCHAR(50),
  "Company" VARCHAR(100),
  "Title" VARCHAR(100),
  "Email" VARCHAR(255),
  "Phone" VARCHAR(50),
  "Photo" BLOB,
  "AttendeeType" VARCHAR(50),
  "RegistrationDate" DATETIME,
  "ArrivalDate" DATETIME,
  "CheckedIn" BOOLEAN NOT NULL DEFAULT 0,
  "Status" VARCHAR(50),
  "BadgePrinted" BOOLEAN NOT NULL DEFAULT 0,
  "Location" VARCHAR(100),
  "Notes" TEXT
);

CREATE TEMP TABLE first_names (n INTEGER PRIMARY KEY, name TEXT);
INSERT INTO first_names (n, name) VALUES
  (0,'Alice'),(1,'Bruno'),(2,'Chloe'),(3,'Dmitri'),(4,'Elena'),(5,'Farid'),(6,'Grace'),(7,'Hiro'),
  (8,'Ines'),(9,'Jonas'),(10,'Keira'),(11,'Liam'),(12,'Maya'),(13,'Nils'),(14,'Olga'),(15,'Pedro'),
  (16,'Quinn'),(17,'Rosa'),(18,'Samir'),(19,'Tara'),(20,'Umar'),(21,'Vera'),(22,'Wes'),(23,'Yara');

CREATE TEMP TABLE last_names (n INTEGER PRIMARY KEY, name TEXT);
INSERT INTO last_names (n, name) VALUES
  (0,'Abbott'),(1,'Brennan'),(2,'Castillo'),(3,'Dorsey'),(4,'Eklund'),(5,'Fairbanks'),(6,'Gallo'),
  (7,'Hartley'),(8,'Ivanova'),(9,'Jansen'),(10,'Kowalski'),(11,'Lindqvist'),(12,'Moreau'),
  (13,'Nakamura'),(14,'O''Neill'),(15,'Petrov'),(16,'Quintero'),(17,'Rasmussen'),(18,'Sato'),
  (19,'Tremblay'),(20,'Underwood'),(21,'Varga'),(22,'Whitfield'),(23,'Zeller'),(24,'Novak');

CREATE TEMP TABLE companies (n INTEGER PRIMARY KEY, name TEXT, domain TEXT);
INSERT INTO companies (n, name, domain) VALUES
  (0,'Northwind Instruments','northwind.example'),(1,'Bluefield Logistics','bluefield.example'),
  (2,'Cedar & Stone Architects','cedarstone.example'),(3,'Helix Biolabs','helix.example'),
  (4,'Orbit Media Group','orbitmedia.example'),(5,'Pinecrest University','pinecrest.example'),
  (6,'Quarry Hill Energy','quarryhill.example'),(7,'Summit Software','summit.example'),
  (8,'Tidewater Foods','tidewater.example'),(9,'Vantage Health','vantage.example'),
  (10,'Willow Creek Bank','willowcreek.example');

CREATE TEMP TABLE titles (n INTEGER PRIMARY KEY, name TEXT);
INSERT INTO titles (n, name) VALUES
  (0,'Director'),(1,'Engineer'),(2,'Product Manager'),(3,'Consultant'),(4,'Analyst'),
  (5,'Sales Manager'),(6,'Researcher'),(7,'Designer'),(8,'Chief Executive'),(9,'Student');

CREATE TEMP TABLE attendee_types (n INTEGER PRIMARY KEY, name TEXT);
INSERT INTO attendee_types (n, name) VALUES
  (0,'Attendee'),(1,'Attendee'),(2,'Attendee'),(3,'Speaker'),(4,'Exhibitor'),(5,'Press'),(6,'Staff'),(7,'VIP');

CREATE TEMP TABLE locations (n INTEGER PRIMARY KEY, name TEXT);
INSERT INTO locations (n, name) VALUES (0,'Main Lobby'),(1,'Hall A'),(2,'Hall B'),(3,'Conference Center');

WITH RECURSIVE seq(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM seq WHERE i < 300)
INSERT INTO "Attendee" ("AttendeeID", "FirstName", "LastName", "Company", "Title", "Email", "Phone",
                        "AttendeeType", "RegistrationDate", "ArrivalDate", "CheckedIn", "Status",
                        "BadgePrinted", "Location", "Notes")
SELECT printf('A%05d', 10000 + i),
       f.name, l.name, c.name, t.name,
       lower(f.name) || '.' || lower(replace(l.name, '''', '')) || '@' || c.domain,
       printf('+1 555 %03d %04d', 100 + (i * 7) % 900, (i * 37) % 10000),
       a.name,
       datetime('2026-01-05 09:00:00', printf('+%d minutes', i * 211)),
       -- Every third attendee arrived on the event's first day; another third is expected around the
       -- day this file is made (the day before, that day and the day after), so that Today's List has
       -- people to show on a fresh installation.
       CASE WHEN i % 3 = 0 THEN datetime('2026-03-02 08:00:00', printf('+%d minutes', i * 3))
            WHEN i % 3 = 1 THEN datetime(date('now', 'localtime'), printf('%+d days', (i / 3) % 3 - 1),
                                         printf('+%d minutes', 480 + (i * 7) % 540)) END,
       CASE WHEN i % 3 = 0 THEN 1 ELSE 0 END,
       CASE WHEN i % 17 = 0 THEN 'Cancelled' WHEN i % 5 = 0 THEN 'Pending' ELSE 'Confirmed' END,
       CASE WHEN i % 4 = 0 THEN 1 ELSE 0 END,
       CASE WHEN i % 3 IN (0, 1) THEN o.name END,
       CASE WHEN i % 23 = 0 THEN 'Dietary requirements noted' END
FROM seq
JOIN first_names f ON f.n = (i * 7) % 24
JOIN last_names l ON l.n = (i * 11) % 25
JOIN companies c ON c.n = (i * 5) % 11
JOIN titles t ON t.n = (i * 3) % 10
JOIN attendee_types a ON a.n = i % 8
JOIN locations o ON o.n = i % 4;

COMMIT;
