CREATE TABLE BDDVersion_table (
    vers_firstDigit INTEGER,
    vers_secondDigit INTEGER,
    vers_thirdDigit INTEGER,
    vers_fourthDigit INTEGER
);

INSERT INTO BDDVersion_table VALUES (1, 3, 2, 0);
CREATE VIEW Tools AS SELECT 'v' AS TLS_ID, '3c2f3e' AS TLS_BLOB;
