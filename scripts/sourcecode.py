"""What the project's source checks read of a C or C++ file: its code, with comments and literals blanked."""
import re

literal_or_comment = re.compile(
    r"//[^\n]*"
    r"|/\*.*?\*/"
    r'|R"(?P<delimiter>[^()\\\s"]{0,16})\(.*?\)(?P=delimiter)"'
    r'|"(\\.|[^"\\\n])*"'
    # A quote after a digit separates digits (1'000); after anything else it opens a character literal.
    r"|(?<![0-9])'(\\.|[^'\\\n])*'",
    re.DOTALL)


def code_of(text):
    """The text with comments and literals blanked and line continuations joined, line ends kept in place."""
    blank = lambda match: re.sub(r"[^\n]", " ", match.group(0))
    return literal_or_comment.sub(blank, text.replace("\\\n", " \n"))
