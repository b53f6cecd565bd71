-- The empty tool database that a new "base" folder starts from.
-- auto_vacuum must be chosen before the first table exists.
PRAGMA auto_vacuum = FULL;

CREATE TABLE Tools (
    TLS_ID TEXT NOT NULL PRIMARY KEY,
    TLS_BLOB BLOB NOT NULL
);

CREATE TABLE BDDVersion_table (
    vers_firstDigit INTEGER,
    vers_secondDigit INTEGER,
    vers_thirdDigit INTEGER,
    vers_fourthDigit INTEGER
);

INSERT INTO BDDVersion_table VALUES (1, 3, 2, 0);
@patch 16 0001
@patch 100 0d00000000
