#pragma once
// Every Russian text the core produces, and every caption the window and the command-line
// tool both show, in one place. Texts only the window shows stay in its pages. Each topic
// keeps its texts in its own section below.

namespace uz::captions {

// --- Graph model, templates ---
inline constexpr const char* kKlika = "Клика ";  // followed by the vertex count
inline constexpr const char* kKlika33 = "Клика 3,3";
inline constexpr const char* kPetersen = "Граф Петерсена";

// --- Files ---
// The error of a failed write; %s is the file name. The platform's own text, kept in English.
inline constexpr const char* kUnableToWrite = "Unable to write to %s";

// --- Connectivity, spanning trees, fundamental sets ---
// Component captions, each followed by the component's number.
inline constexpr const char* kComponent = "Компонента связности ";
inline constexpr const char* kStrongComponent = "Сильно связная компонента ";
// The caption of a minimal spanning tree without edges.
inline constexpr const char* kOstov = "Остов";
// The list lines of the fundamental sets, with their trailing blank and no number.
inline constexpr const char* kFundCycle = "Фундаментальный цикл ";
inline constexpr const char* kFundRazrez = "Фундаментальный разрез ";

// --- Routes, shortest path, maximum flow ---
// Route class names, each with its trailing blank, put in front of the route text.
inline constexpr const char* kRouteEulerCycle = "Эйлеров Цикл ";
inline constexpr const char* kRouteCycle = "Цикл ";
inline constexpr const char* kRouteHamEulerCycle = "ГаЦикл, ЭйЦикл ";
inline constexpr const char* kRouteHamCycle = "Гамильтонов Цикл ";
inline constexpr const char* kRouteSimpleCycle = "Простой Цикл ";
inline constexpr const char* kRouteEulerPath = "Эйлеров Путь ";
inline constexpr const char* kRoutePath = "Путь ";
inline constexpr const char* kRouteHamEulerPath = "ГаПуть, ЭйПуть ";
inline constexpr const char* kRouteHamPath = "Гамильтонов Путь ";
inline constexpr const char* kRouteSimplePath = "Простой Путь ";
inline constexpr const char* kRouteEulerContour = "Эйлеров Контур ";
inline constexpr const char* kRouteContour = "Контур ";
inline constexpr const char* kRouteHamEulerContour = "ГаКонтур, ЭйКонтур ";
inline constexpr const char* kRouteHamContour = "Гамильтонов Контур ";
inline constexpr const char* kRouteSimpleContour = "Простой Контур ";
inline constexpr const char* kRouteEulerOrPath = "Эйлеров Орпуть ";
inline constexpr const char* kRouteOrPath = "Орпуть ";
inline constexpr const char* kRouteHamEulerOrPath = "ГаОрпуть, ЭйОрпуть ";
inline constexpr const char* kRouteHamOrPath = "Гамильтонов Орпуть ";
inline constexpr const char* kRouteSimpleOrPath = "Простой Орпуть ";
// The shortest-path list line (the first followed by the length).
inline constexpr const char* kMinPathLength = "Мин путь длины ";
inline constexpr const char* kMinPathWrongGraph = "Не подходящий граф";
inline constexpr const char* kMinPathNoPath = "Отсутствует путь";
// The flow label and cut line (each followed directly by the flow value) and the messages.
inline constexpr const char* kMaxStream = "Макс поток: ";
inline constexpr const char* kMinRazrez = "Мин разрез с пропускной способностью";
inline constexpr const char* kWebNoRoute = "Отсутствует маршрут из источника в сток";
inline constexpr const char* kWebNotNetwork = "Граф не является сетью";

// --- Independent and dominating sets, cliques, planarity, colouring ---
inline constexpr const char* kNotPlanar = "Граф не планарен";
inline constexpr const char* kMaybePlanar = "Граф может быть планарен";
// The colouring label, followed by the number of colours used.
inline constexpr const char* kChromaticNumber = "Полученное хроматическое число: ";

// --- Analysis report ---
inline constexpr const char* kNotKlika = "Не Клика";
inline constexpr const char* kOdnorod = " однородный";  // after the common degree
inline constexpr const char* kNotOdnorod = "Не однородный";
inline constexpr const char* kConnected = "Граф связен";
inline constexpr const char* kComponentCount = "Количество компонент связности ";
inline constexpr const char* kMinOstovCaption = "Минимальный Остов";
// Its first letter is the Latin capital C, as the window has always shown it.
inline constexpr const char* kRandomOstovCaption = "Cлучайный Остов";
inline constexpr const char* kVes = " Вес ";  // after a spanning tree's caption, before its weight
inline constexpr const char* kCyclomatic = "Цикломатическое число ";
inline constexpr const char* kCocyclomatic = "Коцикломатическое число ";
inline constexpr const char* kDeg = "deg";
// The colouring label before any colouring (no blank at the end).
inline constexpr const char* kChromaticNumberEmpty = "Полученное хроматическое число:";
inline constexpr const char* kOstovCount = "Количество остовов ";
inline constexpr const char* kRoutesFound = "Найдено ";  // then the count and kRoutesWord
inline constexpr const char* kRoutesWord = " маршрутов";
inline constexpr const char* kRoutesListed = "Выведено ";

// --- Long searches in the window ---
// After the count of a list whose search or listing the user stopped.
inline constexpr const char* kListStopped = " (остановлено)";

// --- Shortest path with negative weights, step by step ---
// The shortest-path line when a cycle of negative weight lies on a way from the start to the
// end, followed by the cycle's weight.
inline constexpr const char* kMinPathNegativeCycle = "Мин пути нет: цикл отрицательного веса ";
// Step sentences. Each "{}" is replaced, in order, by a vertex ("v3"), an edge ("e2"), a
// number, a label ("∞", "7", "[+v1, 4]") or a list of them.
inline constexpr const char* kStepInfinity = "∞";
inline constexpr const char* kStepPathStart =
    "Метка {} равна 0 и постоянна, метки остальных вершин ∞; {} — текущая вершина";
inline constexpr const char* kStepPathRestart =
    "Метку 100000 и больше не отличить от ∞: разметка начинается заново без этого предела; "
    "метка {} равна 0, остальные ∞";
inline constexpr const char* kStepBellmanFordStart =
    "Есть ребро отрицательного веса, поэтому метки уточняются проходами по рёбрам "
    "(Беллман — Форд): метка {} равна 0, остальные ∞";
inline constexpr const char* kStepRelax =
    "Ребро {} из {}: {} + {} = {} меньше {}, метка {} теперь {}";
inline constexpr const char* kStepPermanent =
    "Наименьшая временная метка — {} у {}: она становится постоянной, {} — текущая вершина";
inline constexpr const char* kStepPermanentByDefault =
    "Временных меток меньше 100000 нет: метка {} становится постоянной, {} — текущая вершина";
inline constexpr const char* kStepPassChanged =
    "Проход {} окончен: метки уменьшались, нужен ещё проход";
inline constexpr const char* kStepPassDone = "Проход {} ничего не изменил: метки окончательные";
inline constexpr const char* kStepWalk =
    "Метка {} окончательна, длина пути {}: путь восстанавливается от {} назад";
inline constexpr const char* kStepWalkByPredecessors =
    "Обратный ход по меткам не дойдёт до начала: путь идёт от {} назад по вершинам, которые "
    "последними изменили метки";
inline constexpr const char* kStepBack = "Назад из {} в {} по ребру {}: {} + {} = {}";
inline constexpr const char* kStepBackByPredecessor =
    "Назад из {} в {} по ребру {}, которое последним изменило метку {}";
inline constexpr const char* kStepPathFound = "Путь {} построен: {}";
inline constexpr const char* kStepNegativeCycle =
    "После прохода {} метки уменьшаются по кругу: цикл {} имеет вес {} и лежит на пути из {} в "
    "{}, поэтому наименьшего веса нет";
inline constexpr const char* kStepLabelSource =
    "Расстановка меток {}: источник {} получает метку {}";
inline constexpr const char* kStepLabelForward =
    "Из {} вперёд по ребру {} (поток {} из {}): {} получает метку {}";
inline constexpr const char* kStepLabelBackward =
    "Из {} назад по ребру {} (поток {}): {} получает метку {}";
inline constexpr const char* kStepAugment =
    "Сток помечен: по пути {} поток растёт на {} и становится {}";
inline constexpr const char* kStepCut =
    "Сток не помечен: поток {} максимален; рёбра между помеченными и непомеченными "
    "вершинами — минимальный разрез{}";
inline constexpr const char* kStepSourceIsSink =
    "Источник совпадает со стоком: поток 0, разрез пуст";
inline constexpr const char* kStepTreeStart = "Дерево растёт из вершины {}";
inline constexpr const char* kStepNextTreeStart =
    "Следующая компонента: дерево растёт из вершины {}";
inline constexpr const char* kStepTreeEdgeWeighted =
    "Самое лёгкое ребро из дерева наружу — {} (вес {}): {} присоединяется к дереву";
inline constexpr const char* kStepTreeEdge =
    "Ребро из дерева наружу — {}: {} присоединяется к дереву";
inline constexpr const char* kStepTreeDone = "Остов построен:{}";
inline constexpr const char* kStepTreeSingle = "Остов из одной вершины {}";
inline constexpr const char* kStepLimitReached = "Предел в {} шагов: дальше сразу итог — {}";
inline constexpr const char* kStepFlowShortcut =
    "Дальше программа досчитала поток кратчайшими увеличивающими путями: {}";
// --- Exact planarity, Kirchhoff's count, the text and GraphML imports ---
inline constexpr const char* kPlanar = "Граф планарен";  // its opposite is kNotPlanar
inline constexpr const char* kKuratowskiK5 = "Подграф Куратовского (K5)";
inline constexpr const char* kKuratowskiK33 = "Подграф Куратовского (K3,3)";
inline constexpr const char* kPlanarLayout = "Уложить без пересечений";
// Followed by the exact number of spanning trees.
inline constexpr const char* kKirchhoffCount = "Количество остовов по Кирхгофу ";
// Why an import was refused; then kImportLine with the line and, for GraphML, kImportOffset
// with the byte offset.
inline constexpr const char* kImportUnreadable = "Не удалось прочитать файл";
inline constexpr const char* kImportSyntax = "Неверная запись";
inline constexpr const char* kImportVertexNumber = "Недопустимый номер вершины";
inline constexpr const char* kImportTooLarge = "Слишком большой граф";
// The bound a graph too large passed, after kImportTooLarge: then the bound and ")".
inline constexpr const char* kImportVertexLimit = " (вершин больше ";
inline constexpr const char* kImportEdgeLimit = " (рёбер больше ";
inline constexpr const char* kImportRepeatedVertex = "Вершина задана дважды";
inline constexpr const char* kImportXml = "Файл не является документом XML";
inline constexpr const char* kImportNotGraphml = "В файле нет графа GraphML";
inline constexpr const char* kImportUnknownNode = "Ребро ссылается на неизвестную вершину";
inline constexpr const char* kImportNoGraph = "В файле нет графа";
inline constexpr const char* kImportSeveralGraphs = "В файле больше одного графа";
inline constexpr const char* kImportLine = ", строка ";
inline constexpr const char* kImportOffset = ", позиция ";
// Why a format cannot hold the graph to be written.
inline constexpr const char* kGraph6Directed =
    "graph6 хранит только неориентированные графы: ориентированный граф не записан";
inline constexpr const char* kGraph6Weights =
    "graph6 не хранит веса и потоки: граф с весами не записан";
// The names, help lines and menu entries of the graph formats are their rows in
// graph_format.cpp. The command-line tool's messages about a graph source:
// "укажите ровно один источник графа: " and the sources, the last after " или ".
inline constexpr const char* kCliOneSource = "укажите ровно один источник графа: ";
inline constexpr const char* kCliOr = " или ";
// The switches with a format that carries its flags: kCliFlagsFromFile, the file's
// `flagsSource`, kCliFlagsFromFileEnd.
inline constexpr const char* kCliFlagsFromFile =
    "--directed, --weighted и --network не сочетаются с ";
inline constexpr const char* kCliFlagsFromFileEnd = ": его признаки берутся из файла";
// What a source file is called when it cannot be read: a matrix, any other graph.
inline constexpr const char* kCliMatrixInput = "файл матрицы";
inline constexpr const char* kCliGraphInput = "файл графа";
// A refused source, each followed by its path: the graph file without a graph, a matrix, a
// text import (then ": " and the fault).
inline constexpr const char* kCliNoGraph = "в файле нет графа (нет раздела [graph]): ";
inline constexpr const char* kCliBadMatrix = "не удалось прочитать матрицу: ";
inline constexpr const char* kCliBadGraph = "не удалось прочитать граф: ";
// `convert --to`'s help: kCliToHelp, then the names.
inline constexpr const char* kCliToHelp = "формат: ";
// An output that is one of the command's inputs (by device and inode, so another name or a
// link of it too): kCliOutputIsInput, the output, kCliOutputIsInputMiddle, the input,
// kCliOutputIsInputEnd.
inline constexpr const char* kCliOutputIsInput = "выходной файл ";
inline constexpr const char* kCliOutputIsInputMiddle = " — это входной файл ";
inline constexpr const char* kCliOutputIsInputEnd = ": запись отменена";
// The input "-" in that message.
inline constexpr const char* kCliStandardInput = "стандартный ввод («-»)";
// A graph `convert` cannot save, followed by the file and, after ": ", the system's reason.
inline constexpr const char* kCliCannotSaveGraph = "не удалось сохранить граф: ";
// The arguments the command line refuses. A missing or unknown command: kCliUnknownCommand,
// the word, kCliCommands and the commands; kCliNoCommand and the commands, kCliHelpHint.
inline constexpr const char* kCliUnknownCommand = "неизвестная команда «";
inline constexpr const char* kCliCommands = "»; команды: ";
inline constexpr const char* kCliNoCommand = "укажите команду первым словом: ";
inline constexpr const char* kCliHelpHint = " (--help — справка)";
// The other refusals of the arguments; {1}, {2}, … are the option and values the parser names,
// in the order given at each text.
// {1} the option, {2} its value.
inline constexpr const char* kCliNotAnInteger =
    "{1}: нужно целое число от -2147483648 до 2147483647: {2}";
// {1} the option, {2} the value; then with {3} the allowed values.
inline constexpr const char* kCliNotAllowed = "{1}: недопустимое значение «{2}»";
inline constexpr const char* kCliNotAllowedOf = "{1}: недопустимое значение «{2}»; допустимы: {3}";
// {1} the option, {2} the value, {3} and {4} the bounds.
inline constexpr const char* kCliOutOfRange = "{1}: значение {2} вне пределов от {3} до {4}";
// {1} the option or argument.
inline constexpr const char* kCliRequired = "не указан {1}";
// {1} the option, {2} the values it takes, {3} the values given.
inline constexpr const char* kCliValueCount = "{1}: нужно значений: {2}, указано: {3}";
// {1} the option, {2} the values it takes.
inline constexpr const char* kCliValuesMissing = "{1}: нужно значений: {2}";
// {1} the switch.
inline constexpr const char* kCliSwitchValue = "{1}: ключ не принимает значения";
// {1} and {2} the options.
inline constexpr const char* kCliExcludes = "{1} не сочетается с {2}";
inline constexpr const char* kCliRequires = "{1} требует {2}";
// {1} the words.
inline constexpr const char* kCliUnexpected = "лишний или неизвестный аргумент: {1}";
inline constexpr const char* kCliUnexpectedSeveral = "лишние или неизвестные аргументы: {1}";
// Any other refusal of the arguments.
inline constexpr const char* kCliBadArguments = "неверные аргументы командной строки";
// --- Tabs and the captions of their results (the window's pages, the report's sections) ---
inline constexpr const char* kTabMatrices = "Матрицы";
inline constexpr const char* kTabRoutes = "Маршруты";
inline constexpr const char* kTabPlanarity = "Планарность";
inline constexpr const char* kTabSpanningTrees = "Остовы";
inline constexpr const char* kTabConnectivity = "Связность";
inline constexpr const char* kTabFundamental = "Фунд. множества";
inline constexpr const char* kTabTemplates = "Шаблоны";
inline constexpr const char* kTabSettings = "Настройки";
inline constexpr const char* kTabPrint = "Печать";
inline constexpr const char* kTabNetwork = "Сеть";
inline constexpr const char* kTabParameters = "Параметры";
inline constexpr const char* kTabSets = "Незав. Домин. мн";
inline constexpr const char* kTabCycles = "Эйлер, Гамильтон";
inline constexpr const char* kTabTraversals = "Обходы";
inline constexpr const char* kTabDistances = "Расстояния";
inline constexpr const char* kAdjacencyMatrix = "Матрица смежности";
inline constexpr const char* kIncidenceMatrix = "Матрица инциденции";
inline constexpr const char* kRoutes = "Маршруты";
inline constexpr const char* kMinPath = "Минимальный путь";
inline constexpr const char* kCliques = "Клики";
inline constexpr const char* kSpanningTrees = "Остовы";
inline constexpr const char* kComponents = "Компоненты связности";
inline constexpr const char* kBlocks = "Компоненты двусвязности";
inline constexpr const char* kFundCycles = "Фундаментальные циклы";
inline constexpr const char* kFundCuts = "Фундаментальные разрезы";
inline constexpr const char* kIndependentSets = "Максимальные независимые множества";
inline constexpr const char* kLargestIndependentSets = "Наибольшее из максимальных...";
inline constexpr const char* kDominatingSets = "Доминирующие множества";
inline constexpr const char* kSmallestDominatingSets = "Наименьшие доминирующие множества";
inline constexpr const char* kMinCut = "Минимальный разрез";
// The buttons of the long searches, which name their results' sections in the text report.
inline constexpr const char* kFindRoutes = "Найти маршруты";
inline constexpr const char* kFindSpanningTrees = "Найти остовы";

// --- Step by step (the step view and `report --steps`) ---
inline constexpr const char* kStepsButton = "По шагам";
inline constexpr const char* kStepsFinalState = "Состояние после последнего шага";
inline constexpr const char* kStepsPermanent = "постоянная";
inline constexpr const char* kStepsInCut = "в разрезе";
inline constexpr const char* kStepsTreeEdges = "Рёбра остова:";

// --- Traversals, distances, Euler and Hamilton ---
// List captions of their tabs.
inline constexpr const char* kBfs = "Обход в ширину";
inline constexpr const char* kDfs = "Обход в глубину";
inline constexpr const char* kTraversalOther = "Недостигнутые вершины, топологический порядок";
inline constexpr const char* kStartVertex = "Начальная вершина";
inline constexpr const char* kDistanceMatrix = "Матрица расстояний";
inline constexpr const char* kDistanceMeasures = "Эксцентриситеты, радиус, диаметр, обхват";
inline constexpr const char* kEuler = "Эйлеров цикл или путь";
inline constexpr const char* kHamilton = "Гамильтонов цикл и путь";
inline constexpr const char* kFindHamilton = "Найти гамильтонов цикл и путь";
// Entry lines; each caption is followed by its vertices ("v1 v2") or edges ("e1 e2").
inline constexpr const char* kBfsOrder = "Порядок обхода в ширину:";
inline constexpr const char* kBfsLevel = "Уровень ";  // then the level, ":" and its vertices
inline constexpr const char* kBfsTree = "Дерево обхода в ширину:";
inline constexpr const char* kDfsOrder = "Порядок обхода в глубину:";
inline constexpr const char* kDfsTree = "Дерево обхода в глубину:";
inline constexpr const char* kBackEdges = "Обратные рёбра:";
inline constexpr const char* kForwardEdges = "Прямые рёбра:";
inline constexpr const char* kCrossEdges = "Поперечные рёбра:";
// A vertex's times: "v3: вход 2, выход 5".
inline constexpr const char* kDiscovery = ": вход ";
inline constexpr const char* kFinish = ", выход ";
inline constexpr const char* kUnreached = "Не достигнуты:";
inline constexpr const char* kAllReached = "Достигнуты все вершины";
inline constexpr const char* kTopologicalOrder = "Топологический порядок:";
inline constexpr const char* kNoTopologicalOrder =
    "Топологического порядка нет, ориентированный цикл:";
inline constexpr const char* kUndirectedNoOrder = "Топологический порядок — только у орграфа";
inline constexpr const char* kNoVertices = "В графе нет вершин";
// The distances' cells where no way leads, and their verdicts.
inline constexpr const char* kInfinity = "∞";
inline constexpr const char* kNegativeCycle = "цикл отрицательного веса";
inline constexpr const char* kNegativeCycleLine = "Расстояний нет: цикл отрицательного веса ";
inline constexpr const char* kEccentricity = "Эксцентриситет ";  // then "v3: 2"
inline constexpr const char* kRadius = "Радиус ";
inline constexpr const char* kDiameter = "Диаметр ";
inline constexpr const char* kCenter = "Центр:";
inline constexpr const char* kPeriphery = "Периферия:";
inline constexpr const char* kDisconnected = "Граф не связен: радиуса и диаметра нет";
inline constexpr const char* kDisconnectedDirected =
    "Орграф не сильно связен: радиуса и диаметра нет";
inline constexpr const char* kGirth = "Обхват ";  // then the length, ":" and the cycle
inline constexpr const char* kNoCycleGirth = "Циклов нет: обхват бесконечен";
inline constexpr const char* kEulerCycle = "Эйлеров цикл:";
inline constexpr const char* kEulerPath = "Эйлерова цикла нет, эйлеров путь:";
inline constexpr const char* kEulerNoEdges = "В графе нет рёбер: эйлерова цикла и пути нет";
inline constexpr const char* kEulerOdd =
    "Эйлерова цикла и пути нет, вершин нечётной степени больше двух:";
inline constexpr const char* kEulerUnbalanced =
    "Эйлерова цикла и пути нет, вершины с разными полустепенями захода и исхода:";
inline constexpr const char* kEulerOutside =
    "Эйлерова цикла и пути нет, рёбра вне одной компоненты:";
inline constexpr const char* kHamiltonCycle = "Гамильтонов цикл:";
inline constexpr const char* kHamiltonPath = "Гамильтонов путь:";
inline constexpr const char* kNoHamiltonCycle = "Гамильтонова цикла нет (перебор закончен)";
inline constexpr const char* kNoHamiltonPath = "Гамильтонова пути нет (перебор закончен)";
inline constexpr const char* kHamiltonCycleUnknown = "Гамильтонов цикл не найден";
inline constexpr const char* kHamiltonPathUnknown = "Гамильтонов путь не найден";

}  // namespace uz::captions
