-- DEVELOPMENT DATA. Every row of this CAN program base is development data made
-- up for building and testing the configurator: the programs are a few dummy
-- bytes and describe no real vehicle. The real base comes from the update server.
BEGIN TRANSACTION;
CREATE TABLE MainInfo(db_ver TEXT);
CREATE TABLE Progs(ID INTEGER PRIMARY KEY, name TEXT, rev INTEGER, fmtVer INTEGER, prog BLOB);
CREATE TABLE Params(pIndx INTEGER PRIMARY KEY, pName TEXT, pDesc TEXT);
CREATE TABLE ParamsBits(pIndx INTEGER, pbIndx INTEGER, pbName TEXT, pbDesc TEXT);
CREATE TABLE pParams(ID INTEGER, pIndx INTEGER, pbIndx INTEGER, pMode INTEGER);

INSERT INTO MainInfo VALUES('dev-2026.12.01');

-- Format 1 programs load on every tracker with an external CAN base,
-- format 2 programs only on trackers whose catalogue says fmtVer 2 or more.
INSERT INTO Progs VALUES(10, 'Грузовик А', 1, 1, X'4F52564B0110000001');
INSERT INTO Progs VALUES(11, 'Грузовик Б', 3, 1, X'4F52564B0111000003');
INSERT INTO Progs VALUES(20, 'Автобус В', 2, 2, X'4F52564B0220000002');
INSERT INTO Progs VALUES(21, 'Трактор Г', 1, 2, X'4F52564B0221000001');

INSERT INTO Params VALUES(0, 'Пробег', 'Полный пробег, км');
INSERT INTO Params VALUES(1, 'Топливо', 'Уровень топлива, %');
INSERT INTO Params VALUES(2, 'Обороты', 'Обороты двигателя, об/мин');
INSERT INTO Params VALUES(3, 'Состояние', 'Флаги состояния транспортного средства');
INSERT INTO Params VALUES(4, 'Температура', 'Температура двигателя, °C');
-- The flag words: the tracker reports them as ST0, ST1 and STTRB. Their
-- indices lie in block 1 of the transmit masks (40 is bit 8 of block 1).
INSERT INTO Params VALUES(40, 'Flags0', 'Флаги состояния 0');
INSERT INTO Params VALUES(41, 'Flags1', 'Флаги состояния 1');
INSERT INTO Params VALUES(42, 'FlagsTrouble', 'Флаги неисправностей');
INSERT INTO Params VALUES(70, 'Моточасы', '');

INSERT INTO ParamsBits VALUES(3, 0, 'Зажигание', 'Зажигание включено');
INSERT INTO ParamsBits VALUES(3, 1, 'Стояночный тормоз', 'Стояночный тормоз включён');
INSERT INTO ParamsBits VALUES(3, 2, 'Двери', 'Двери открыты');
INSERT INTO ParamsBits VALUES(40, 0, 'Зажигание', '');
INSERT INTO ParamsBits VALUES(40, 5, 'Багажник', 'Багажник открыт');
INSERT INTO ParamsBits VALUES(41, 0, 'Ремень водителя', 'Не пристёгнут');
INSERT INTO ParamsBits VALUES(41, 32, 'Стоп-сигнал', '');
INSERT INTO ParamsBits VALUES(41, 63, 'Круиз-контроль', 'Включён');
INSERT INTO ParamsBits VALUES(42, 0, 'Check engine', '');
INSERT INTO ParamsBits VALUES(42, 1, 'ABS', 'Неисправность ABS');

INSERT INTO pParams VALUES(10, 0, NULL, 1);
INSERT INTO pParams VALUES(10, 1, NULL, 1);
INSERT INTO pParams VALUES(10, 3, 0, 1);
INSERT INTO pParams VALUES(10, 3, 1, 0);
INSERT INTO pParams VALUES(11, 0, NULL, 1);
INSERT INTO pParams VALUES(11, 2, NULL, 0);
INSERT INTO pParams VALUES(20, 0, NULL, 1);
INSERT INTO pParams VALUES(20, 1, NULL, 1);
INSERT INTO pParams VALUES(20, 3, 0, 1);
INSERT INTO pParams VALUES(20, 3, 1, 1);
INSERT INTO pParams VALUES(20, 3, 2, 1);
INSERT INTO pParams VALUES(20, 40, 0, 1);
INSERT INTO pParams VALUES(20, 40, 5, 0);
INSERT INTO pParams VALUES(20, 41, 0, 0);
INSERT INTO pParams VALUES(20, 41, 32, 0);
INSERT INTO pParams VALUES(20, 41, 63, 1);
INSERT INTO pParams VALUES(20, 42, 0, 0);
INSERT INTO pParams VALUES(20, 42, 1, 0);
INSERT INTO pParams VALUES(20, 70, NULL, 0);
INSERT INTO pParams VALUES(21, 2, NULL, 1);
INSERT INTO pParams VALUES(21, 4, NULL, 1);
INSERT INTO pParams VALUES(21, 41, 0, 0);
INSERT INTO pParams VALUES(21, 41, 63, 0);
COMMIT;
