# Turns db/demo.sql (written for the embedded database) into PostgreSQL:
# its only SQLite-specific parts are the dates relative to the moment the
# script runs.  Used as: sed -E -f db/postgresql/demo.sed db/demo.sql
#   strftime('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '-150 minutes')
#     -> (LOCALTIMESTAMP(3) + interval '-150 minutes')
#   strftime('%Y-%m-%d 15:00:00.000', 'now', 'localtime', '-1 day')
#     -> (CURRENT_DATE + interval '-1 day' + time '15:00:00.000')
s/strftime\('%Y-%m-%d %H:%M:%f', 'now', 'localtime', '([-+]?[0-9]+ [a-z]+)'\)/(LOCALTIMESTAMP(3) + interval '\1')/g
s/strftime\('%Y-%m-%d ([0-9:.]+)', 'now', 'localtime', '([-+]?[0-9]+ [a-z]+)'\)/(CURRENT_DATE + interval '\2' + time '\1')/g
s/strftime\('%Y-%m-%d ([0-9:.]+)', 'now', 'localtime'\)/(CURRENT_DATE + time '\1')/g
