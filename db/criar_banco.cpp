// Builds an embedded database file from SQL scripts (schema, code rows, demo
// data). Used by the build for the demo database; the station itself never
// creates a schema.
#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "uso: criar_banco <arquivo.db> <script.sql>...\n");
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[1], &db) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[1], sqlite3_errmsg(db));
        return 1;
    }
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);  // one commit, not one per statement
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: não encontrado\n", argv[i]);
            return 1;
        }
        std::stringstream texto;
        texto << in.rdbuf();
        char* erro = nullptr;
        if (sqlite3_exec(db, texto.str().c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", argv[i], erro);
            sqlite3_free(erro);
            sqlite3_close(db);
            return 1;
        }
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    // Several station processes share one file: readers never wait for the writer.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}
