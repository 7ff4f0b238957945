import QtQuick
import QtQuick.Controls.Basic
import QtTest
import "items.js" as Items
import Korvalin

// "Wörter" through the real pages: the levels overview and a letter's view
// open it; the words of a lesson the learner has reached are marked; keys
// move through the list and leave the page; every row's speaker speaks its
// word or syllable. (The tests play to no sound server.)
TestCase {
    id: testCase
    name: "Words"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    Component {
        id: frameComponent
        AppFrame {
            width: testCase.width
            height: testCase.height
        }
    }

    function init() {
        Sound.on = true
    }
    // Later test files expect the empty record they started with, and sound on.
    function cleanup() {
        Sound.on = true
        verify(probe.resetRecord())
    }

    function openFrame() {
        const frame = createTemporaryObject(frameComponent, testCase)
        frame.forceActiveFocus()
        tryCompare(frame.stack, "busy", false)
        return frame
    }

    function readPage(frame) {
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "WordListScreen")
        tryCompare(page.state, "loading", false)
        return page
    }

    function readableCount(words) {
        return words.filter(w => w.readable).length
    }

    function test_overviewOpensEveryWordNoneReadableYet() {
        const frame = openFrame()
        frame.stack.openScreen("TrainingLevelsOverview", {}, StackView.Immediate)
        tryCompare(frame.stack, "busy", false)
        mouseClick(Items.one(frame.stack.currentItem, "wordsMenuButton"))
        const page = readPage(frame)
        compare(Items.one(page, "wordsTitle").text, "Wörter")
        const words = page.state.words
        verify(words.length >= 200)
        compare(readableCount(words), 0)
        compare(Items.one(page, "wordsSummary").text,
                "Übe die Buchstaben der ersten Oktave, dann kannst Du die Wörter der Lektion 1 lesen.")
        compare(words[0].lesson, 1)
        compare(words[words.length - 1].lesson, 4)
        compare(page.state.lessons[0].title, "Lektion 1")
        compare(page.state.lessons[0].letters, "Buchstaben: א ב ג ד ה ו ז ח")
        verify(!page.state.lessons[0].reached)

        // Down moves through the rows; Escape goes back to the overview.
        const list = Items.one(page, "wordList")
        verify(list.activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 2)
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem.objectName, "TrainingLevelsOverview")
    }

    function test_theFirstOctavePractisedMakesLessonOneReadable() {
        verify(probe.fillRecord("first octave"))
        const frame = openFrame()
        frame.stack.openRoute("/words", StackView.Immediate)
        const page = readPage(frame)
        const words = page.state.words
        const lessonOne = words.filter(w => w.lesson === 1).length
        verify(lessonOne > 20)
        compare(readableCount(words), lessonOne)
        verify(words.every(w => w.readable === (w.lesson === 1)))
        verify(page.state.lessons[0].reached)
        verify(!page.state.lessons[1].reached)
        compare(Items.one(page, "wordsSummary").text,
                "Bis Lektion 1 kennst Du alle Buchstaben: Du kannst " + lessonOne + " von " + words.length
                + " Wörtern lesen.")
        // A screen reader hears a readable row as such.
        const row = Items.one(page, "wordList").itemAtIndex(0)
        verify(row.Accessible.name.endsWith(", lesbar"), row.Accessible.name)
    }

    function test_aLettersViewOpensTheWordsWrittenWithIt_data() {
        return [{tag: "bet", letter: "ב"}, {tag: "final tsadi", letter: "ץ"}]
    }
    function test_aLettersViewOpensTheWordsWrittenWithIt(data) {
        const frame = openFrame()
        frame.stack.openScreen("LetterProgressScreen", {letter: data.letter}, StackView.Immediate)
        tryCompare(frame.stack, "busy", false)
        tryVerify(() => Items.descendants(frame.stack.currentItem, "letterWordsButton").length === 1)
        const button = Items.one(frame.stack.currentItem, "letterWordsButton")
        compare(button.text, "Wörter mit " + data.letter)
        // The last button of the view: by key, wherever it is scrolled.
        button.forceActiveFocus()
        keyClick(Qt.Key_Space)
        const page = readPage(frame)
        compare(Items.one(page, "wordsTitle").text, "Wörter mit " + data.letter)
        const words = page.state.words
        verify(words.length > 0)
        verify(words.every(w => w.pointed.indexOf(data.letter) >= 0), data.letter)
        mouseClick(Items.one(page, "wordsBackButton"))
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem.objectName, "LetterProgressScreen")
    }

    // A row's speaker by mouse and by a screen reader's "Press"; the key A
    // speaks the current row's word, once: no other row's button takes it.
    function test_aRowsSpeakerSpeaksItsWord() {
        const frame = openFrame()
        frame.stack.openRoute("/words", StackView.Immediate)
        const page = readPage(frame)
        const list = Items.one(page, "wordList")
        const words = page.state.words
        const speakers = Items.descendants(list, "wordSpeaker")
        verify(speakers.length > 3, speakers.length)
        const second = list.itemAtIndex(1)
        const speaker = Items.one(second, "wordSpeaker")
        compare(speaker.Accessible.name, "Wort „" + words[1].transcription + "“ anhören")
        verify(Items.within(speaker, second))
        const count = Sound.playCount
        mouseClick(speaker)
        // The first press may come before "Ton" is read from the record.
        tryCompare(Sound, "playCount", count + 1)
        compare(Sound.lastWord, words[1].pointed)
        compare(Sound.lastSource, Sound.wordClipUrl(words[1].pointed))
        verify(probe.accessibleAction(speaker, "Press"))
        compare(Sound.playCount, count + 2)

        verify(list.activeFocus)
        keyClick(Qt.Key_A)
        compare(Sound.playCount, count + 3)
        compare(Sound.lastWord, words[list.currentIndex].pointed)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_A)
        compare(Sound.playCount, count + 4)
        compare(Sound.lastWord, words[list.currentIndex].pointed)

        // Sound off: no speaker, and the key A is silent.
        Sound.on = false
        compare(Items.descendants(list, "wordSpeaker").length, 0)
        keyClick(Qt.Key_A)
        compare(Sound.playCount, count + 4)
    }

    // The page of the vowel signs, from the word list's button; a screen
    // reader hears each sign whole.
    function test_theVowelSignsPage() {
        const frame = openFrame()
        frame.stack.openRoute("/words", StackView.Immediate)
        const page = readPage(frame)
        mouseClick(Items.one(page, "vowelSignsButton"))
        tryCompare(frame.stack, "busy", false)
        const vowels = frame.stack.currentItem
        compare(vowels.objectName, "VowelSignsScreen")
        const rows = Items.descendants(vowels, "vowelSign")
        compare(rows.length, 13)
        compare(rows[0].Accessible.name, "Kamatz: a wie in „Vater“, gelesen ba")

        // Each row's speaker speaks its syllable; none takes the key A.
        const speakers = Items.descendants(vowels, "syllableSpeaker")
        compare(speakers.length, 13)
        const zere = Items.one(rows[2], "syllableSpeaker")
        compare(rows[2].sign.name, "Zere")
        compare(zere.Accessible.name, "Silbe „be“ anhören")
        const count = Sound.playCount
        mouseClick(zere)
        tryCompare(Sound, "playCount", count + 1)
        compare(Sound.lastWord, "בֵּ")
        compare(Sound.lastSource, Sound.wordClipUrl("בֵּ"))
        keyClick(Qt.Key_A)
        compare(Sound.playCount, count + 1)
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem, page)
    }

    // A drill of the lessons reached, by keys, mouse and screen reader in
    // turn: each pick is judged aloud and shows the word's reading; the end
    // counts the right ones and starts another round.
    function test_aReadingDrillByKeysMouseAndScreenReader() {
        verify(probe.fillRecord("first octave"))
        const frame = openFrame()
        frame.stack.openRoute("/words", StackView.Immediate)
        const list = readPage(frame)
        mouseClick(Items.one(list, "drill_lesen_0"))
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        compare(page.objectName, "WordDrillScreen")
        tryVerify(() => page.drillState.view === WordDrillState.Question)
        compare(Items.one(page, "drillTitle").text, "Wörter lesen: Lektion 1")
        const status = Items.one(page, "verdictStatus")
        let right = 0
        for (let n = 0; n < 10; ++n) {
            compare(page.drillState.progressText, "Wort " + (n + 1) + " / 10")
            verify(Items.one(page, "drillWord").text !== "")
            compare(status.Accessible.name, "")
            // Read, not heard, before the pick.
            compare(Items.descendants(page, "speakerButton").length, 0)
            compare(Items.one(page, "drillAnswer").text, "")
            const chips = Items.chipsOf(page)
            compare(chips.length, 4)
            if (n % 3 === 0) {
                keyClick(Qt.Key_1)
            } else if (n % 3 === 1) {
                mouseClick(chips[1])
            } else {
                verify(probe.accessibleAction(chips[2], "Press"))
            }
            verify(page.drillState.hasSelected)
            verify(status.Accessible.name.startsWith("Richtig") || status.Accessible.name.startsWith("Falsch"),
                   status.Accessible.name)
            right += status.Accessible.name.startsWith("Richtig") ? 1 : 0
            // Heard once answered, and the speaker plays it again.
            tryCompare(Sound, "lastWord", Items.one(page, "drillWord").text)
            const plays = Sound.playCount
            keyClick(Qt.Key_A)
            compare(Sound.playCount, plays + 1)
            verify(Items.one(page, "drillAnswer").text.indexOf(" – ") > 0)
            if (n % 2 === 0)
                keyClick(Qt.Key_Return)
            else
                mouseClick(Items.one(page, "weiterButton"))
        }
        tryVerify(() => page.drillState.view === WordDrillState.Finished)
        compare(Items.one(page, "drillHeadline").text, "Runde geschafft!")
        compare(Items.one(page, "drillSummary").text, right + " von 10 Wörtern richtig.")
        mouseClick(Items.one(page, "drillAgain"))
        compare(page.drillState.progressText, "Wort 1 / 10")
        keyClick(Qt.Key_Escape)
        tryCompare(frame.stack, "busy", false)
        compare(frame.stack.currentItem, list)
    }

    // "Hören" of a lesson not yet reached: the word is heard, not shown,
    // until it is answered.
    function test_aLessonNotReachedCanBeHeard() {
        const frame = openFrame()
        frame.stack.openRoute("/words", StackView.Immediate)
        const list = readPage(frame)
        const button = Items.one(list, "drill_hoeren_1")
        compare(button.Accessible.name, "Hören üben, Lektion 1")
        mouseClick(button)
        tryCompare(frame.stack, "busy", false)
        const page = frame.stack.currentItem
        tryVerify(() => page.drillState.view === WordDrillState.Question)
        compare(Items.one(page, "drillTitle").text, "Wörter hören: Lektion 1")
        compare(Items.descendants(page, "drillWord")[0].text, "")
        // Heard at once: the task itself, named without giving it away.
        const heard = Sound.lastWord
        verify(heard !== "")
        compare(Items.one(page, "speakerButton").Accessible.name, "Wort anhören")
        mouseClick(Items.chipsOf(page)[0])
        compare(Items.one(page, "drillWord").text, heard)
        verify(Items.one(page, "drillWord").text !== "")
    }
}
