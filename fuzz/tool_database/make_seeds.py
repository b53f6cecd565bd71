#!/usr/bin/env python3
"""Writes the seed corpus of the tool_database target: SQL scripts made from the
program's empty database (assets/empty/database.sql): as shipped, with a tool,
with a table or a column missing, columns of other types, version rows that
lie, a huge document, a view or a trigger in place, another journal mode, and
a damaged header."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED = os.path.join(HERE, "..", "..", "assets", "empty", "database.sql")

DOCUMENT = ('<!DOCTYPE Tool_Configuration_Doc>\n<Configuration>\n <Tool_configuration object_version="5">\n'
            '  <Tool_identifier type="string" value="T1"/>\n  <Tool_type type="string" value="OVK-S 8"/>\n'
            ' </Tool_configuration>\n</Configuration>\n')


def tool(identifier, document):
    return "INSERT INTO Tools VALUES ('%s', '%s');\n" % (identifier, document.encode("utf-8").hex())


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "corpus", "tool_database")
    os.makedirs(out, exist_ok=True)
    with open(SHIPPED) as f:
        shipped = f.read()
    tools = shipped.split("CREATE TABLE BDDVersion_table")[0]
    version = "CREATE TABLE BDDVersion_table" + shipped.split("CREATE TABLE BDDVersion_table")[1]
    seeds = {
        "shipped.sql": shipped,
        "one_tool.sql": shipped + tool("T1", DOCUMENT) + tool("T2", "not a document"),
        "no_version_table.sql": tools,
        "no_tools_table.sql": shipped.replace(tools.split("CREATE TABLE Tools")[1], "").replace(
            "CREATE TABLE Tools", ""),
        "blob_as_text.sql": shipped.replace("TLS_BLOB BLOB NOT NULL", "TLS_BLOB TEXT"),
        "extra_column.sql": shipped.replace("TLS_BLOB BLOB NOT NULL", "TLS_BLOB BLOB NOT NULL,\n    TLS_NOTE TEXT"),
        "version_newer.sql": shipped.replace("(1, 3, 2, 0)", "(9, 0, 0, 0)"),
        "version_text.sql": shipped.replace("(1, 3, 2, 0)", "('one', '3.2', NULL, -1)"),
        "version_two_rows.sql": shipped + "INSERT INTO BDDVersion_table VALUES (0, 0, 0, 1);\n",
        "version_none.sql": shipped.replace("INSERT INTO BDDVersion_table VALUES (1, 3, 2, 0);", ""),
        "huge_document.sql": shipped + "INSERT INTO Tools VALUES ('big', hex(randomblob(3000000)));\n",
        "blob_not_hex.sql": shipped + "INSERT INTO Tools VALUES ('raw', x'00ff3c');\nINSERT INTO Tools VALUES (7, 1.5);\n",
        "tools_view.sql": version + "CREATE VIEW Tools AS SELECT 'v' AS TLS_ID, '3c2f3e' AS TLS_BLOB;\n",
        "trigger.sql": shipped + "CREATE TRIGGER t AFTER UPDATE ON Tools BEGIN DELETE FROM BDDVersion_table; END;\n",
        "wal.sql": "PRAGMA journal_mode = WAL;\n" + shipped,
        "small_pages.sql": "PRAGMA page_size = 512;\n" + shipped + tool("T1", DOCUMENT * 8),
        "damaged_header.sql": shipped + "@patch 16 0001\n@patch 100 0d00000000\n",
    }
    for name, text in seeds.items():
        with open(os.path.join(out, name), "w") as f:
            f.write(text)


if __name__ == "__main__":
    main()
