# Turns db/demo.sql (written for the embedded database) into T-SQL: its only
# SQLite-specific parts are the dates relative to the moment the script runs.
# Used by gerar_script.sh as: sed -E -f db/sqlserver/demo.sed db/demo.sql
#   strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-150 minutes')
#     -> DATEADD(minute, -150, GETDATE())
#   strftime('%Y-%m-%d 15:00:00.000', 'now', 'localtime', '-1 day')
#     -> DATEADD(day, -1, CAST(CONVERT(char(10), GETDATE(), 120) + 'T15:00:00.000' AS datetime))
# Today's date (style 120, yyyy-mm-dd) and the time are joined as ISO 8601
# text, which SQL Server reads alike under any DATEFORMAT and language.
s/strftime\('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '([-+]?[0-9]+) ([a-z]*[a-rt-z])s?'\)/DATEADD(\2, \1, GETDATE())/g
s/strftime\('%Y-%m-%d ([0-9:.]+)', 'now', 'localtime', '([-+]?[0-9]+) ([a-z]*[a-rt-z])s?'\)/DATEADD(\3, \2, CAST(CONVERT(char(10), GETDATE(), 120) + 'T\1' AS datetime))/g
s/strftime\('%Y-%m-%d ([0-9:.]+)', 'now', 'localtime'\)/CAST(CONVERT(char(10), GETDATE(), 120) + 'T\1' AS datetime)/g
