-- Needed only while the tables are being defined.
DROP PROCEDURE DEFINE_KEY;
