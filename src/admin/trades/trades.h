#pragma once

#include <QList>
#include <QString>

namespace yq {

class Db;

// One trade of the trade list 工种.
struct Trade {
    int number = 0;
    QString name;
};

QList<Trade> listTrades(Db& db);
// The number "添加" proposes: the highest number plus 1, 1 for an empty list.
int nextTradeNo(Db& db);
bool tradeNameExists(Db& db, const QString& name);

enum class TradeSave { Saved, NameTaken, Failed };
// Adds a trade under the next free number, taken inside the save so that two
// copies adding at once never share one; *number receives it.
TradeSave addTrade(Db& db, const QString& name, int* number = nullptr);
TradeSave renameTrade(Db& db, int number, const QString& name);
bool deleteTrade(Db& db, int number);

} // namespace yq
