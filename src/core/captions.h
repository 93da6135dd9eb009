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

}  // namespace uz::captions
