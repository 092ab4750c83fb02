// ESLint for the page and its tools and tests: the recommended rules, and one style of names
// (functions and methods camelCase, classes PascalCase). scripts/test runs it; a warning fails.
import js from '@eslint/js';
import globals from 'globals';

const names = [
  'error',
  {
    selector: 'FunctionDeclaration[id.name=/^[A-Z]/]',
    message: 'Functions are named in camelCase.',
  },
  {
    selector: 'VariableDeclarator[id.name=/^[A-Z]/] > :matches(ArrowFunctionExpression, FunctionExpression)',
    message: 'Functions are named in camelCase.',
  },
  {
    selector: 'MethodDefinition[kind="method"][key.name=/^[A-Z]/]',
    message: 'Methods are named in camelCase.',
  },
  {
    selector: 'ClassDeclaration[id.name=/^[a-z]/]',
    message: 'Classes are named in PascalCase.',
  },
];

export default [
  { ignores: ['node_modules/', 'build*/'] },
  js.configs.recommended,
  {
    files: ['**/*.mjs', '**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module' },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      'no-restricted-syntax': names,
      'no-unused-vars': ['error', { argsIgnorePattern: '^_' }],
      // Playwright reads a fixture's dependencies from its first parameter's pattern.
      'no-empty-pattern': ['error', { allowObjectPatternsAsParameters: true }],
    },
  },
  {
    files: ['web/site/**'],
    languageOptions: { globals: { ...globals.browser } },
  },
  {
    files: ['web/site/boot.js'],
    languageOptions: { sourceType: 'script' },
  },
  {
    files: ['web/site/sw.js'],
    languageOptions: { sourceType: 'script', globals: { ...globals.serviceworker } },
  },
  {
    files: ['web/tools/**', 'web/serve.mjs', 'tests/**'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
