-- Every text of the interface, in the order of the language ring.
--   name      the language's own name for itself
--   rateus    asks for a rating, in two lines
--   problems  stands left of the e-mail button
--   adstime   shows while an advertisement loads
-- A row may also give its `font`, its `leading` in ems, and a language `tag` where the code is not one.

return {
    {
        code = "en", name = "English",
        rateus = "Enjoying the game?\nPlease rate it!",
        problems = "Any problems? Write to us:",
        adstime = "Loading an ad…",
    },
    {
        code = "de", name = "Deutsch",
        rateus = "Gefällt dir das Spiel?\nDann bewerte es!",
        problems = "Probleme? Schreib uns:",
        adstime = "Werbung wird geladen …",
    },
    {
        code = "fr", name = "Français",
        rateus = "Le jeu vous plaît ?\nDonnez-lui une note !",
        problems = "Un problème ? Écrivez-nous :",
        adstime = "Chargement de la pub…",
    },
    {
        code = "it", name = "Italiano",
        rateus = "Ti piace il gioco?\nLascia una recensione!",
        problems = "Problemi? Scrivici:",
        adstime = "Caricamento dell’annuncio…",
    },
    {
        code = "es", name = "Español",
        rateus = "¿Te gusta el juego?\n¡Déjanos tu valoración!",
        problems = "¿Algún problema? Escríbenos:",
        adstime = "Cargando anuncio…",
    },
    {
        code = "pt", name = "Português",
        rateus = "Está gostando do jogo?\nDeixe sua avaliação!",
        problems = "Algum problema? Fale conosco:",
        adstime = "Carregando anúncio…",
    },
    {
        code = "id", name = "Bahasa Indonesia",
        rateus = "Suka game ini?\nYuk, beri nilai!",
        problems = "Ada masalah? Hubungi kami:",
        adstime = "Memuat iklan…",
    },
    {
        code = "be", name = "Беларуская",
        rateus = "Падабаецца гульня?\nАцаніце яе!",
        problems = "Ёсць праблемы? Напішыце нам:",
        adstime = "Загрузка рэкламы…",
    },
    {
        code = "uk", name = "Українська",
        rateus = "Подобається гра?\nОцініть її!",
        problems = "Є проблеми? Напишіть нам:",
        adstime = "Завантаження реклами…",
    },
    {
        code = "pl", name = "Polski",
        rateus = "Podoba Ci się gra?\nOceń ją!",
        problems = "Masz problem? Napisz do nas:",
        adstime = "Wczytywanie reklamy…",
    },
    {
        code = "cs", name = "Čeština",
        rateus = "Líbí se vám hra?\nOhodnoťte ji!",
        problems = "Máte potíže? Napište nám:",
        adstime = "Načítá se reklama…",
    },
    {
        code = "ru", name = "Русский",
        rateus = "Нравится игра?\nПоставьте оценку!",
        problems = "Есть проблемы? Напишите нам:",
        adstime = "Загрузка рекламы…",
    },
    {
        code = "ar", name = "العربية", font = "Noto Sans Arabic, Noto Sans Bold", leading = 1.45,
        rateus = "هل أعجبتك اللعبة؟\nشاركنا تقييمك!",
        problems = "هل تواجه مشكلة؟ راسلنا",
        adstime = "جارٍ تحميل الإعلان…",
    },
    {
        code = "ja", name = "日本語", font = "Noto Sans CJK JP Bold", leading = 1.35,
        rateus = "楽しんでいますか？\nぜひ評価してください！",
        problems = "お問い合わせはこちら：",
        adstime = "広告を読み込み中…",
    },
    {
        code = "ko", name = "한국어", font = "Noto Sans CJK KR Bold", leading = 1.35,
        rateus = "게임이 마음에 드시나요?\n별점을 남겨 주세요!",
        problems = "문제가 있나요? 문의하기:",
        adstime = "광고를 불러오는 중…",
    },
    {
        code = "zh_simplified", name = "简体中文", font = "Noto Sans CJK SC Bold", leading = 1.35, tag = "zh-cn",
        rateus = "喜欢这款游戏吗？\n请给我们评分吧！",
        problems = "遇到问题？请联系我们：",
        adstime = "广告加载中…",
    },
    {
        code = "zh_traditional", name = "繁體中文", font = "Noto Sans CJK TC Bold", leading = 1.35, tag = "zh-tw",
        rateus = "喜歡這款遊戲嗎？\n請給我們評分吧！",
        problems = "遇到問題？請聯絡我們：",
        adstime = "廣告載入中…",
    },
}
